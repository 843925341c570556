/*
 * Builds the hill as one large layer and moves and scales that layer in place of a camera. The
 * constructor adds everything from back to front, sky, clouds, hill, trees, then flowers and
 * grass, and this order alone decides what covers what. It ends on the view of the whole hill;
 * zoomIn() goes from there to the class, and zoomOut() starts from wherever the layer then is.
 */
#include "Classes/phases/Phase4_HillWorld.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/screens/Clouds.h"

namespace {

// Centres of four tiles of 2048 by 1536: top left, top right, bottom left, bottom right. They meet
// without a gap, since 1044 + 1024 and 3092 - 1024 are both 2068, and they cover x 20 to 4116 and
// y 3 to 3075. The order counts, as the hill pictures are numbered by it.
constexpr Vec2 kTiles[] = {{1044, 2307}, {3092, 2307}, {1044, 771}, {3092, 771}};

// At a quarter of their size the tiles are just as large as the screen, so the fractions keep the edges shut.
constexpr Vec2 kViewOfHill{-442.76, -369.39};
// At full size this shows x 2061 to 3085 and y 1786 to 2554, which holds the places of the pupils
// and the teacher.
constexpr Vec2 kViewOfClass{-2060.998779, -1786.327393};

// Both ends lie outside the tiles, so a cloud neither appears nor vanishes in view.
constexpr float kCloudsFrom = -260;
constexpr float kCloudsTo = 5000;
constexpr CloudPass kComingClouds[] = {{0, 35}, {30, 30}, {5, 35}, {10, 30}, {14, 35}, {20, 35}, {25, 25}};

struct CloudUnderWay {
    Vec2 start;
    float rest; // between two passes
};
// These begin along the way, so the sky has clouds before the first ones come in from the left.
constexpr CloudUnderWay kCloudsUnderWay[] = {
    {{586, 1700}, 0}, {{800, 2750}, 20}, {{3128, 2916}, 35}, {{0, 1399}, 25}};

constexpr const char* kPine = "phase4_green_bg_tree.png";
constexpr const char* kRoundTree = "Phase6_tree3.png";

struct Tree {
    Vec2 foot;
    float scale = 1;
    const char* picture = kPine;
};

// Where two overlap, the nearer comes later.
constexpr Tree kTreesLeaningLeft[] = {
    {{1637.508, 1438.347}},
    {{1639.314, 375.4638}},
    {{1852.018, -100.6214}},
    {{1935, 2185}},
    {{2639.768, 487.0572}, 1.6F, kRoundTree},
    {{3118.181, 2153.689}, 1.6F, kRoundTree},
    {{1985, 1440}, 1.6F, kRoundTree},
    {{3290, 2075}, 0.9F},
    {{3450, 1975}},
    {{3590, 1880}},
    {{1330, 1900}},
    {{1190, 1740}},
    {{3850, 1690}},
    {{3400, 1330}, 1.6F, kRoundTree},
    {{4020, 1520}},
    {{690, 800}, 1.6F, kRoundTree},
    {{1780, 2195}, 0.8F},
    {{1490, 2090}, 0.8F},
    {{3720, 1795}, 0.8F},
    {{3740, 930}, 1.2F},
    {{480, 590}, 1.2F},
};
// Planted before the other list, so a tree here is behind any it overlaps there. Moving a tree
// between the lists changes its depth as well as its lean.
constexpr Tree kTreesLeaningRight[] = {
    {{4030, 470}, 1.2F},
    {{3860, 260}, 1.2F},
    {{1510, 1590}, 0.8F},
    {{3570, 1130}},
    {{2010, 880}, 0.8F},
    {{860, 1200}},
    {{100, 470}},
    {{2290, 850}},
    {{3480, 60}, 1.6F, kRoundTree},
    {{1450, 880}},
    {{3130, 330}},
    {{900, -40}},
    {{3730, -30}},
    {{151.5128, 100.6546}, 1.6F, kRoundTree},
    {{4010, -20}, 1.2F},
    {{2588.896, 720.5825}, 1.2F},
};

constexpr Vec2 kFlowers[] = {{931.752, 582.3082},  {3621.165, 442.8527}, {1832.149, 1587.171},
                             {2440.913, 1551.977}, {2450.186, 1103.036}, {1538.372, 1949.468},
                             {3201.834, 1524.982}, {2666, 1937},         {861.3591, 1042.257}};

struct Tuft {
    Vec2 position;
    float scale = 1;
};
constexpr Tuft kGrass[] = {
    {{3905.226, 819.8751}},       {{2822.638, 1015.385}},       {{2108.653, 746.5385}},
    {{1690.381, 1337.551}},       {{2094.434, 1484.223}},       {{304.4248, 335.0402}},
    {{998.3154, 430.233}},        {{2877.032, 551.782}},        {{1920.29, 1029.522}, 1.1F},
    {{3275.274, 383.109}, 0.6F},  {{3089.306, 1597.349}, 0.6F}, {{2419.115, 2123.976}, 0.6F},
    {{1717.602, 1714.399}, 0.8F}, {{1862.433, 2009.025}, 0.8F}, {{2496.886, 1727.209}, 0.8F},
    {{1319.761, 780.3568}, 0.8F},
};

void plant(Node* world, const Tree& tree, float firstLean)
{
    Sprite* sprite = createSprite(world, tree.picture, fit(tree.foot));
    // The foot becomes the pivot, so the tree sways from the ground and its listed position is
    // where it stands.
    sprite->setAnchor({0.5F, 0});
    sprite->setScale(fit(tree.scale, tree.scale));
    swaySteadily(sprite, firstLean);
}

} // namespace

Phase4_HillWorld::Phase4_HillWorld()
{
    addSky();
    addClouds();
    addHill();
    plantTrees();
    plantFlowersAndGrass();

    // Scale, anchor and position belong together. On a screen 1024 wide the anchor lies at 583.68;
    // the tiles' left edge at 20 is 563.68 away, a quarter of which is 140.92, and 583.68 - 442.76
    // - 140.92 puts it at 0. Changing one of the three would uncover an edge.
    setScale(0.25F);
    setAnchor({0.57, 0.64});
    setPosition(fit(kViewOfHill));
}

void Phase4_HillWorld::zoomIn(const std::function<void()>& then)
{
    // The callback comes after about nine seconds: four of rest, then five in which scaling and
    // moving run side by side.
    run(sequence(delay(4), spawn(scaleTo(5, 1), moveTo(5, fit(kViewOfClass))), call(then)));
}

void Phase4_HillWorld::zoomOut()
{
    // Ends a zoomIn() still under way, which would otherwise pull against this move; its callback
    // is then not called.
    stopAllActions();
    // The move is relative. From the view of the class it ends near (-1061, -836), showing about x
    // 1644 to 3920 and y 1258 to 2964, still within the tiles.
    run(sequence(delay(0.2F), spawn(scaleTo(4, 0.45F), moveBy(4, fit(1000, 950)))));
}

void Phase4_HillWorld::addSky()
{
    for (const Vec2 tile : kTiles)
        createSkyTile(this, fit(tile))->setFlipX(tile == kTiles[1]);
    createParticles(this, "SkyParticle.plist", fit(2248, 2354))->setScale(fit(2.3, 2));
}

void Phase4_HillWorld::addClouds()
{
    // Gives a height from 1700 to 2800. It is drawn once for each end when the cloud is made, so a
    // path may slant but is the same on every round.
    const auto atAnyHeight = [](float x) { return fit(x, 1700 + randomBelow(1101)); };
    for (const CloudPass& pass : kComingClouds) {
        const Vec2 start = atAnyHeight(kCloudsFrom);
        const Vec2 end = atAnyHeight(kCloudsTo);
        createCloud(this)->run(forever(drift(pass, start, end)));
    }
    for (const auto& [start, rest] : kCloudsUnderWay)
        circleTheSky(createCloud(this), start, {rest, 35}, kCloudsFrom, kCloudsTo);
}

void Phase4_HillWorld::addHill()
{
    // The tiles that are only seen from afar have fewer pixels than they cover.
    int number = 0;
    // Counts up before use, so the first tile gets picture 1 and the last picture 4.
    for (const Vec2 tile : kTiles)
        createSprite(this, numbered("phase4_green_bg_", ++number), fit(tile))->setContentSize({2048, 1536});
}

void Phase4_HillWorld::plantTrees()
{
    for (const Tree& tree : kTreesLeaningRight)
        plant(this, tree, 3);
    for (const Tree& tree : kTreesLeaningLeft)
        plant(this, tree, -3);
}

void Phase4_HillWorld::plantFlowersAndGrass()
{
    for (const Vec2 position : kFlowers)
        createSprite(this, "phase4_green_bg_flower.png", fit(position));
    for (const auto& [position, scale] : kGrass)
        createSprite(this, "phase4_green_bg_graas.png", fit(position))->setScale(fit(scale, scale));
}
