#pragma once

#include "Classes/foundation/XTLayer.h"

// The living sky behind the outdoor phases.
class SkyLayer : public XTLayer {
public:
    static SkyLayer* create() { return make<SkyLayer>(); }
    SkyLayer();

    Sprite* sky = nullptr;
    SkeletonNode* sun = nullptr;
};
