/*
 * Builds the scenery of the pond world from a table of rows, one sprite to a row. A row names a
 * kind, which holds the picture, drawing order and anchor that several sprites share, and adds its
 * own place, scale, flip, tag and tilt. The tags then choose which trees sway, and the drawing
 * order tells which sprites are tables, kept so that they can be lowered later.
 */
#include "Classes/phases/PondScenery.h"

#include "Classes/foundation/Builders.h"

namespace {

struct Kind {
    const char* picture;
    int zOrder;
    // Which point of the picture is put at a row's position: the middle, unless the kind says
    // otherwise.
    Vec2 anchor{0.5, 0.5};
};

// The middle of the lower edge, so a tree stands on its position and a change of scale leaves its
// foot in place.
constexpr Vec2 kFoot{0.5, 0};
// The same picture as kAppleTree, but at order 0 and in the first row, so that the hills and the
// meadow cover it.
constexpr Kind kTreeBehindHills{"Phase8_tree1.png", 0, kFoot};
constexpr Kind kMountains{"Phase8_grass.png", 0};
constexpr Kind kHill{"Phase8_gras3_1.png", 0};
constexpr Kind kMeadow{"Phase8_grass2.png", 0};
constexpr Kind kAppleTree{"Phase8_tree1.png", 1, kFoot};
constexpr Kind kPine{"Phase8_ree1.png", 1, kFoot};
// Differs from kPine only in its anchor: its rows give the middle of the tree. Changing them to
// kPine would raise the tree by half its height.
constexpr Kind kDistantPine{"Phase8_ree1.png", 1};
constexpr Kind kRoundTree{"Phase8_treegrn1.png", 1, kFoot};
constexpr Kind kBlossomTree{"Phase8_tre3_1.png", 1, kFoot};
constexpr Kind kBush{"Phase8_gree1.png", 1};
constexpr Kind kFlowers{"Phase8_Grass1_1.png", 1};
constexpr Kind kPondBank{"Phase8_wtar.png", 1};
constexpr Kind kPondWater{"Phase8_water.png", 1};
constexpr Kind kGreenBin{"Phase8_dust_been.png", 1};
constexpr Kind kOrangeBin{"Phase8_dust_bin.png", 1};
constexpr Kind kBough{"Phase8_leavs1.png", 2};
constexpr Kind kWaterLily{"Phase8_halfleaf_1.png", 2};
constexpr Kind kStone{"Phase8_stone_1.png", 2};
// The flowers of kFlowers again, but drawn over everything of order 1, such as the bushes and the
// pond.
constexpr Kind kNearFlowers{"Phase8_Grass1_1.png", 2};
// The constructor knows a table by this drawing order, so another kind with the same order would
// be lowered along with the tables.
constexpr Kind kTable{"Phase8_table_1.png", kPondCastOrder};

constexpr bool kPlain = false;
constexpr bool kFlipped = true;
// Of the trees that share a tag from 1 to kLastTag, the first sways.
constexpr int kStill = -1;
// The search for trees ends here, so a row with a higher tag would stand still until this is
// raised.
constexpr int kLastTag = 25;

// The fields after the position can be left out from the end only. A tilted bough therefore has to
// write out its scale, flip and tag before the rotation.
struct Row {
    Kind kind;
    Vec2 position;
    Vec2 scale{1, 1};
    bool flipped = kPlain;
    int tag = kStill;
    float rotation = 0;
};

// Within one drawing order a later row covers an earlier one, so moving a row can change what
// hides what; between different orders the row's place does not matter. Two trees share tag 2, the
// pine at x 140.8906 and the blossom tree at x 489.9102. The pine comes first, so it is the one
// that sways.
constexpr Row kRows[] = {
    // Beyond the meadow, and the meadow itself
    {kTreeBehindHills, {3628.371, 369.2969}, {1, 1}, kFlipped},
    {kMountains, {1130, 565}},
    {kMountains, {3388, 565}, {1, 1}, kFlipped},
    {kHill, {470, 575}, {0.7, 0.5}},
    {kHill, {1600, 570}, {0.8, 0.5}, kFlipped},
    {kHill, {2800, 575}, {0.7, 0.5}},
    {kHill, {3395.195, 564.4375}, {0.7, 0.5}, kPlain, kStill, 6.23F},
    {kHill, {4150, 540}, {0.7, 0.5}, kPlain, kStill, -3},
    {kMeadow, {2200, 255}, {1.125, 1}},
    // Trees, the farther before the nearer
    {kDistantPine, {262, 528}, {0.42, 0.42}},
    {kDistantPine, {3290, 535}, {0.38, 0.38}},
    {kRoundTree, {322, 455}, {0.45, 0.45}, kPlain, 3},
    {kPine, {140.8906, 408.9453}, {1, 1}, kPlain, 2},
    {kPine, {700, 452}, {0.5, 0.5}, kPlain, 4},
    {kRoundTree, {1040, 456}, {0.5, 0.5}},
    {kPine, {1120, 450}, {0.6, 0.6}, kPlain, 5},
    {kRoundTree, {1555, 436}, {0.5, 0.5}, kPlain, 6},
    {kAppleTree, {1770, 432}, {0.5, 0.5}, kPlain, 7},
    {kPine, {1985, 436}, {0.55, 0.55}},
    {kBlossomTree, {2165, 434}, {0.52, 0.52}, kPlain, 8},
    {kPine, {2760, 456}, {0.55, 0.55}},
    {kRoundTree, {3180, 470}, {0.42, 0.42}, kPlain, 9},
    {kRoundTree, {3370, 470}, {0.36, 0.36}},
    {kTable, {2108.91, 230.2109}, {0.9, 0.9}},
    {kPine, {3870, 454}, {0.55, 0.55}},
    {kRoundTree, {3960, 452}, {0.5, 0.5}, kPlain, 10},
    {kBlossomTree, {489.9102, 372.2383}, {1, 1}, kPlain, 2},
    {kAppleTree, {860, 404}, {0.85, 0.85}, kPlain, 11},
    {kRoundTree, {1262, 396}, {0.95, 0.95}, kPlain, 12},
    {kAppleTree, {2480, 390}, {0.9, 0.9}, kFlipped, 15},
    {kPine, {2650, 420}, {0.8, 0.8}, kPlain, 16},
    {kBlossomTree, {2960, 440}, {0.75, 0.75}, kFlipped, 17},
    {kAppleTree, {3630, 352}, {1.08, 1.08}, kFlipped, 18},
    {kBlossomTree, {4080, 400}, {0.9, 0.9}, kPlain, 19},
    {kPine, {4260, 380}, {1, 1}, kPlain, 22},
    {kRoundTree, {4420, 400}, {0.9, 0.9}, kPlain, 23},
    {kAppleTree, {5023, 380}, {1, 1}, kPlain, 25},
    // Bushes, the fish pond and the bins
    {kBush, {236, 440}, {0.75, 0.75}},
    {kBush, {770, 446}, {0.7, 0.7}},
    {kBush, {1110, 420}, {0.7, 0.7}, kFlipped},
    {kBush, {2770, 430}, {0.65, 0.65}},
    {kBush, {3900, 400}, {0.8, 0.8}},
    {kPondBank, {464.6992, 200.1406}},
    {kPondWater, {493.6719, 212.6016}},
    {kBush, {2520, 34}},
    {kBush, {3820, 50}, {1.1, 1.1}},
    {kGreenBin, {2385, 440}, {0.75, 0.75}},
    {kOrangeBin, {1335, 436}, {0.75, 0.75}},
    {kTable, {1505.797, 230.6406}, {0.9, 0.9}},
    // Flowers
    {kFlowers, {110, 372}, {0.7, 0.7}},
    {kFlowers, {650, 378}, {0.7, 0.7}},
    {kFlowers, {810, 356}, {0.75, 0.75}},
    {kFlowers, {960, 380}, {0.7, 0.7}},
    {kFlowers, {1030, 40}},
    {kFlowers, {1290, 50}},
    {kFlowers, {1520, 60}},
    {kFlowers, {1770, 360}, {0.7, 0.7}},
    {kFlowers, {1830, 44}},
    {kFlowers, {2080, 58}},
    {kFlowers, {2330, 42}},
    {kFlowers, {2590, 330}, {0.8, 0.8}},
    {kFlowers, {2800, 40}},
    {kFlowers, {3100, 70}},
    {kFlowers, {3340, 46}},
    {kFlowers, {3560, 96}},
    {kFlowers, {3740, 380}, {0.7, 0.7}},
    {kFlowers, {4010, 330}, {0.8, 0.8}},
    {kFlowers, {4040, 80}},
    {kFlowers, {4230, 50}},
    // Boughs overhead, water lilies and stones
    {kBough, {300, 788}, {1, 1}, kPlain, kStill, -4},
    {kBough, {520, 803}},
    {kBough, {717.2461, 780.8438}, {1, 1}, kPlain, kStill, 3.66F},
    {kBough, {1500, 790}, {1, 1}, kPlain, kStill, -5},
    {kBough, {2230, 790}, {1, 1}, kPlain, kStill, 4},
    {kBough, {2700, 796}},
    {kBough, {3350, 792}, {1, 1}, kPlain, kStill, -3},
    {kBough, {3950, 786}},
    {kWaterLily, {130, 92}},
    {kWaterLily, {640, 106}, {0.85, 0.85}},
    {kWaterLily, {3440, 366}, {0.7, 0.7}},
    {kStone, {429.4922, 405.6172}},
    {kStone, {930, 52}, {0.7, 0.7}},
    {kStone, {1660, 39}, {0.6, 0.6}},
    {kStone, {2980, 410}, {0.55, 0.55}},
    {kStone, {3230, 60}, {0.85, 0.85}},
    {kStone, {4160, 330}, {0.7, 0.7}},
    {kNearFlowers, {884, 46}},
    {kNearFlowers, {3170, 48}},
};

} // namespace

PondScenery::PondScenery(Layer* world)
{
    for (const Row& row : kRows) {
        Sprite* sprite = createSprite(world, row.kind.picture, fit(row.position), row.kind.zOrder);
        sprite->setAnchor(row.kind.anchor);
        sprite->setScale(fit(row.scale));
        sprite->setFlipX(row.flipped);
        sprite->setTag(row.tag);
        sprite->setRotation(row.rotation);
        if (row.kind.zOrder == kTable.zOrder)
            tables.push_back(sprite);
    }
    // The search covers all children of world, whoever added them, so another child that already
    // bears a tag from 1 to 25 could be found in a tree's place.
    for (int tag = 1; tag <= kLastTag; ++tag) {
        // Not every number is in use: no row has 1, 13, 14, 20, 21 or 24, so the search may come
        // back empty.
        if (Node* tree = world->childByTag(tag))
            swayInWind(tree, 2.5F);
    }
}

void PondScenery::lowerTables()
{
    // The shift is relative to where the table is now, so a second call would lower it by another
    // 110.
    for (Sprite* table : tables)
        table->setPosition(table->position() - fit(0, 110));
}
