/*
 * Builds a road from fixed tables, each pairing a picture with the points where copies of it
 * stand. createRoad lays the two ground pictures first, then the shared scenery, then one of the
 * two rows of trees, so that at equal z-order the later sprites cover the earlier ones. Table
 * points are design units and pass through fit() when they are used.
 */
#include "Classes/phases/RoadsideScenery.h"

#include "Classes/foundation/Builders.h"

namespace {

struct Planting {
    const char* picture;
    // Where the bottom centre of each copy goes; every point becomes a sprite of its own.
    std::initializer_list<Vec2> feet;
};

// Doubles as a marker: orderAt compares a foot's height with exactly this value, so a tree moved
// from 285 to 286 would drop from order 1 to order 0.
constexpr float kKerb = 285;

// The first blossom tree stands low, so that its crown keeps clear of the sun over it when phase 6 opens.
const Planting kScenery[] = {
    {"Phase6_tree3.png", {{82, 510}, {1360, 473}, {2130, 505}, {3412, 464}, kParked}},
    {"Phase6_treeee.png", {{454, 496}, {1601, 512}, {2521, 499}, {3622, 502}, kParked}},
    {"Phase6_treeeee.png", {{762, 345}, {1684, 407}, {2807, 402}, {3562, 488}, kParked}},
    {"phase6_graas.png", {{210, -50}, {1025, -50}, {1760, -50}, {2266, -50}, {3065, -50}, {3560, -50}}},
};
const Planting kStraightRow = {
    "Phase6_tree.png",
    {{190, 335}, {600, 335}, {1010, 335}, {1420, 335}, {1830, 335}, {2240, 335}, {2650, 335}, {3060, 335}}};
const Planting kStaggeredRow = {"Phase6_tree.png",
                                {{190, 435},
                                 {600, kKerb},
                                 {1010, kKerb},
                                 {1420, kKerb},
                                 {1830, 435},
                                 {2240, 435},
                                 {2650, kKerb},
                                 {3260, 435}}};

const Planting& treesOf(RoadsideScenery::TreeRow row)
{
    return row == RoadsideScenery::TreeRow::Straight ? kStraightRow : kStaggeredRow;
}

// Trees at the kerb are nearer than the animals in the meadow, who would otherwise seem to sit in their
// crowns.
int orderAt(Vec2 foot)
{
    return foot.y == kKerb ? 1 : 0;
}

void plantSwaying(Node* layer, const Planting& planting)
{
    for (const Vec2 foot : planting.feet) {
        Sprite* plant = createSprite(layer, planting.picture, fit(foot), orderAt(foot));
        // The tables list where a plant meets the ground, so its position has to mean its bottom
        // centre.
        plant->setAnchor({0.5F, 0});
        swayInWind(plant, 3);
    }
}

} // namespace

void RoadsideScenery::plant(Node* layer)
{
    for (const Planting& planting : kScenery)
        plantSwaying(layer, planting);
}

Layer* RoadsideScenery::createRoad(Node* parent, TreeRow row)
{
    Layer* road = parent->addChild(Layer::create());
    createSprite(road, "Phase6_MainBg_1.png", fit(1024, 384));
    createSprite(road, "Phase6_slop.png", fit(3072, 384));
    plant(road);
    plantSwaying(road, treesOf(row));
    return road;
}

Vec2 RoadsideScenery::firstTreeOf(TreeRow row)
{
    return fit(*treesOf(row).feet.begin());
}
