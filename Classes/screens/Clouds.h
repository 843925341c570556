#pragma once

#include "Classes/foundation/SharedState.h"

// A piece of plain sky, 2048 by 1540, for clouds to drift over.
Sprite* createSkyTile(Node* parent, Vec2 position);

struct CloudPass {
    float wait;
    float seconds;
};

// One of the two cloud pictures "<stem>1.png" and "<stem>2.png", parked until it sets out.
Sprite* createCloud(Node* parent, const std::string& stem = "phase1_view1_Cloud_", int zOrder = 0);
// Waits where it is, jumps to `start` and drifts to `end`.
Action* drift(CloudPass pass, Vec2 start, Vec2 end);
// Sets the cloud off at once from `start`. For ever after it keeps its height, comes in again at `left`
// whenever it has reached `right`, and waits there. All in design units.
void circleTheSky(Sprite* cloud, Vec2 start, CloudPass pass, float left, float right);
