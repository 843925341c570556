#pragma once

#include "Classes/foundation/XTLayer.h"

// The living sky behind the outdoor phases.
class SkyLayer : public XTLayer {
public:
    static SkyLayer* create() { return make<SkyLayer>(); }
    SkyLayer();

    // Leaves out the sky below `height` of this layer, which the ground in front hides.
    void hideBelow(float height);

    Sprite* sky = nullptr;
    SkeletonNode* sun = nullptr;
};
