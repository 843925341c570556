#pragma once

#include "Classes/phases/Phase1_Tools.h"

// The two brushes in their box, the tooth paste, and the brush that waits over the basin.
class Phase1_BrushingTools {
public:
    static constexpr Vec2 kOverBasin{517, 413};

    explicit Phase1_BrushingTools(Layer* scene);

    void chooseBrush(const Sprite* brush);
    const phase1::BrushLook& chosenLook() const;
    void returnBrushToBox();
    void layBrushOverBasin();

    void pulseTube();
    void openTube();
    void returnTube();
    void squeezeTube();
    void markTubeUsed();

    std::vector<Sprite*> boxBrushes;
    Sprite* restingTube = nullptr;
    Sprite* squeezingTube = nullptr;
    Sprite* basinBrush = nullptr;

private:
    void showRestingTube(float wait);

    Sprite* tubeShadow = nullptr;
    Sprite* paste = nullptr;
    std::size_t chosenBrush = 0;
};
