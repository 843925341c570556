#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// The four fish and the ripples over them.
class PondFish {
public:
    explicit PondFish(Layer* world);

    // Sets the ripples and the bubbles going.
    void stirWater();
    void swimIn();
    // Each fish under the finger or the tin eats, unless it still is eating.
    void feed(Vec2 finger, const Rect& tin);
    void swimToAndFro();

private:
    std::array<SkeletonNode*, 4> fish{};
    std::array<Sprite*, 4> fishSplashes{};
    Sprite* pondWater = nullptr;
};
