#pragma once

#include "Classes/foundation/SharedState.h"

// The panorama round the hill-top, ten screens wide. It has its sky, ground and plants from the start, and
// frames the place where the bus parks.
class HillTopWorld : public Layer {
public:
    HillTopWorld();

    // The lookout's railing and the picnic tables; added after the bus, which stands behind them.
    void addProps();
    // The sun comes out once the camera has drawn right back over the panorama, so that it is never seen cut
    // by the top of the screen as the camera goes out or comes back in.
    void showSun();
    void hideSun(float seconds);

private:
    void addSky();
    void addClouds();
    void addGround();

    SkeletonNode* sun = nullptr;
};
