#pragma once

#include "Classes/foundation/SharedState.h"

// The panorama round the hill-top, ten screens wide. It has its sky, ground and plants from the start, and
// frames the place where the bus parks.
class HillTopWorld : public Layer {
public:
    HillTopWorld();

    // The lookout's railing and the picnic tables; added after the bus, which stands behind them.
    void addProps();

private:
    void addSky();
    void addClouds();
    void addGround();
};
