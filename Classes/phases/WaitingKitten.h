#pragma once

#include "Classes/foundation/SharedState.h"

// A kitten who grows sad when nobody touches the screen for a long time.
class WaitingKitten : public Node {
public:
    // A touch cheers him up; he starts waiting for the next when the finger is lifted.
    void cheerUp();
    void startWaiting();

protected:
    WaitingKitten() { startWaiting(); }

    int noTouchTicks = 0;
    bool isSad = false;

private:
    void user_Did_Not_Touch_Since_Long_Time();
};
