#pragma once

#include "Classes/foundation/SharedState.h"

// The counter, the basin and its tap.
class Phase1_WashBasin {
public:
    // What stands in the basin is drawn at this order: over its far side, behind the water and the tap.
    static constexpr int kInside = 5;

    explicit Phase1_WashBasin(Layer* scene);

    void openTap();
    void closeTap();

    Sprite* tapHandle = nullptr;

private:
    Sprite* stream = nullptr;
    SoundId pouringSound = 0;
};
