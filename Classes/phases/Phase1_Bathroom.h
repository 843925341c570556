#pragma once

#include "Classes/foundation/SharedState.h"

// The room behind the kitten who brushes his teeth, with its two playthings.
class Phase1_Bathroom {
public:
    explicit Phase1_Bathroom(Layer* scene);

    // Each bounces when touched. A duck that still is bouncing lets the touch through, and gives false.
    bool touchDuck(Vec2 point);
    void touchCurtains(Vec2 point);

private:
    Sprite* duck = nullptr;
    Sprite* curtains = nullptr;
};
