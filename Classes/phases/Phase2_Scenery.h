#pragma once

#include "Classes/foundation/SharedState.h"

#include <array>

// The room around the bath: the tub, the clothes that swing and the carpet that shakes.
class Phase2_Scenery {
public:
    explicit Phase2_Scenery(Layer* scene);

    // True if the touch set one of them swinging.
    bool touchClothes(Vec2 point);
    void touchCarpet(Vec2 point);
    // The kitten's shadow on the carpet.
    void showShadow() { shadow->setVisible(true); }

private:
    std::array<Sprite*, 2> clothes{};
    Sprite* carpet = nullptr;
    Sprite* shadow = nullptr;
};
