#pragma once

#include "Classes/foundation/SharedState.h"

// The room behind the kitten who brushes his teeth, with its two playthings.
class Phase1_Bathroom {
public:
    explicit Phase1_Bathroom(Layer* scene);

    // Each bounces when touched, unless it still is, and says whether it took the touch.
    bool touchDuck(Vec2 point);
    bool touchCurtains(Vec2 point);

private:
    Sprite* duck = nullptr;
    Sprite* curtains = nullptr;
};
