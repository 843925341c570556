#pragma once

#include "Classes/foundation/SharedState.h"

// The glade by the lake, with the trees that the pupils hide behind.
class LakeScenery {
public:
    explicit LakeScenery(Layer* scene);

    // Leaves fall from a tree top that is touched.
    void rustle(Vec2 point);

private:
    ParticleSystem* treeParticle = nullptr;
};
