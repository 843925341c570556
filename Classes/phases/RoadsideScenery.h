#pragma once

#include "Classes/foundation/SharedState.h"

// The swaying trees and grass along the first 3700 units of a road.
class RoadsideScenery {
public:
    // Eight further trees beside the road.
    enum class TreeRow { Straight, Staggered };

    // The 21 trees and tufts, in front of what the layer already holds.
    static void plant(Node* layer);
    // A new layer with the flat road, the hill at its end, the scenery and the row of trees.
    static Layer* createRoad(Node* parent, TreeRow row);
    static Vec2 firstTreeOf(TreeRow row);

    // What lies behind the road and below this height is hidden wherever the road is seen: both its pictures
    // are opaque from the bottom up to 548 in every column, and the filter reaches less than 16 into that.
    static constexpr float kHidesBelow = 548 - 16;
};
