#pragma once

#include "Classes/foundation/SharedState.h"

// The hill where the bus waits, 4096 by 3072, with its sky and plants. Moving it is moving the camera.
class Phase4_HillWorld : public Layer {
public:
    static Phase4_HillWorld* create() { return make<Phase4_HillWorld>(); }
    Phase4_HillWorld();

    // From the whole hill to the class beside the bus.
    void zoomIn(const std::function<void()>& then);
    // Back far enough to watch the bus go down the hill.
    void zoomOut();

private:
    void addSky();
    void addClouds();
    void addHill();
    void plantTrees();
    void plantFlowersAndGrass();
};
