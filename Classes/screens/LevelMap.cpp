/*
 * Lays the map out once, in the constructor, from tables of design coordinates that pass through
 * fit, and afterwards keeps it moving with two timers. Table order carries meaning: an icon's
 * place in kIcons gives both its picture and its level, and icons_ repeats that order for levelAt
 * and sparkleAt. The builders also fill the lists of kittens and leaf particles that the timers
 * walk through.
 */
#include "Classes/screens/LevelMap.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/screens/Clouds.h"

namespace {

// Quarter points of the 4096 by 3072 map, upper row first. Sky and ground share them, and the
// sky's flips and the ground's picture numbers go by position, so a new order changes both.
constexpr Vec2 kTiles[] = {{1024, 2303}, {3072, 2303}, {1024, 767}, {3072, 767}};

constexpr Vec2 kIcons[] = {
    {1906.414, 2049.723}, {1286.27, 1777.41},   {1908.742, 1393.543}, {2639.891, 1740.27},
    {2701.211, 1161.176}, {3397.809, 1454.625}, {3229.289, 735.4297}, {2553.824, 391.1836},
    {1870.707, 708.0977}, {1161.238, 383.5625}, {516.9023, 712.8125},
};

// The pieces are numbered from the end of the day back to its start.
constexpr Vec2 kPathPieces[] = {
    {852.1914, 541.8945}, {1534.352, 557.2227}, {2189.496, 553.9688}, {2896.477, 533.4727},
    {3305.676, 1046.336}, {3059.367, 1298.762}, {2676.406, 1477.398}, {2298.133, 1557.227},
    {1569.656, 1566.738}, {1622.238, 1913.789},
};

// The ground is drawn from the same list.
constexpr Vec2 kTrees[] = {
#include "assets/pictures/map/trees.inc"
};

// Left of the map's edge at 0 and well past its right edge at 4096, so that clouds enter and leave
// outside it.
constexpr float kCloudsFrom = -200;
constexpr float kCloudsTo = 5000;

// Clouds that come in from the left, each end of their way at one of so many heights above 1700.
struct PassingCloud {
    CloudPass pass;
    int startHeights;
    int endHeights;
};
constexpr PassingCloud kPassingClouds[] = {
    {{0, 70}, 1101, 1101}, {{30, 60}, 901, 1101}, {{5, 70}, 301, 301},  {{10, 60}, 801, 801},
    {{14, 70}, 801, 801},  {{20, 70}, 801, 801},  {{25, 70}, 801, 801},
};

// Clouds that are over the map from the start, and rest after each crossing.
struct PresentCloud {
    Vec2 place;
    float seconds;
    float rest;
};
constexpr PresentCloud kPresentClouds[] = {
    {{586, 1700}, 70, 0}, {{800, 2750}, 70, 20}, {{3128, 2916}, 50, 35}, {{0, 1399}, 70, 25}};

constexpr const char* kGlances[] = {"Down",      "Idle",     "Idle_EB", "Left",
                                    "Left_Down", "Right_Up", "Up",      "Right"};

} // namespace

LevelMap::LevelMap()
{
    const Vec2 size = fit(4096, 3072);
    setContentSize({size.x, size.y});
    addSky();
    addClouds();
    addGround();
    addTrees();
    createSprite(this, "Map_bus.png", fit(2780.68, 2071.523), 2);
    createSprite(this, "General_Bus Shadow.png", fit(2774, 2134))->setScale(fit(0.7F, 0.7F));
    createSprite(this, "Map_fountain.png", fit(2234.332, 1382.543), 3);
    addKittens();
    addLevels();
    schedule(&LevelMap::IdelAnimation, 2);
    schedule(&LevelMap::reset_Tree_particle, 3, kForever, 6);
}

std::optional<int> LevelMap::levelAt(Vec2 point) const
{
    // Icons are asked in level order, so where two overlap the lower level gets the touch.
    for (int index = 0; index < std::ssize(icons_); ++index) {
        if (icons_[index]->hit(point))
            return index + 1;
    }
    return std::nullopt;
}

void LevelMap::sparkleAt(int level)
{
    createParticles(this, "eventPartical1.plist", icons_[level - 1]->position(), 10000)->setScale(fit(1, 1));
}

void LevelMap::addSky()
{
    for (int index = 0; index < std::ssize(kTiles); ++index) {
        Sprite* tile = createSkyTile(this, fit(kTiles[index]));
        tile->setFlipX(index == 1);
        tile->setFlipY(index >= 2);
    }
    createParticles(this, "SkyParticle.plist", fit(2248, 2354))->setScale(fit(2.3F, 2));
}

void LevelMap::addClouds()
{
    const auto addCloud = [this] { return createCloud(this, "Level_view1_Cloud_", 10); };
    for (const auto& [pass, startHeights, endHeights] : kPassingClouds) {
        // Both heights are drawn once, while the action is built, so a cloud repeats its own slant
        // on every round.
        const Vec2 start = fit(kCloudsFrom, 1700 + randomBelow(startHeights));
        const Vec2 end = fit(kCloudsTo, 1700 + randomBelow(endHeights));
        addCloud()->run(forever(drift(pass, start, end)));
    }
    // The pass wants the rest before the crossing time, the reverse of the table: 70 and 20 become
    // {20, 70}.
    for (const auto& [start, seconds, rest] : kPresentClouds)
        circleTheSky(addCloud(), start, {rest, seconds}, kCloudsFrom, kCloudsTo);
}

void LevelMap::addGround()
{
    for (int index = 0; index < std::ssize(kTiles); ++index)
        createSprite(this, numbered("Level_green_bg_", index + 1), fit(kTiles[index]));
}

void LevelMap::addTrees()
{
    // The trees share one picture and one batch, which at 20 covers the icons at 3. The orders
    // given inside it only rank the trees among themselves, with the first one behind the rest.
    SpriteBatch* wood = addChild(SpriteBatch::create("Level_green_bg_tree.png"), 20);
    for (int index = 0; index < std::ssize(kTrees); ++index) {
        Sprite* tree = wood->addSprite(fit(kTrees[index]), index == 0 ? 1 : 4);
        tree->setScale(fit(1, 1));
        // The foot of the tree becomes its fixed point, so that it sways from the ground and not
        // about its middle.
        tree->setAnchor({0.5F, 0});
        const float lean = index < 16 ? -10 : 10;
        swaySteadily(tree, lean);
        if (index % 3 == 0) {
            // Every third tree sheds leaves. Its position is fitted already, so only the step of
            // 250 upwards still needs fitting.
            fallingLeaves_.push_back(
                createParticles(this, "Tree_Touch.plist", tree->position() + fit(0, 250), 100));
            fallingLeaves_.back()->setScale(fitScale());
        }
    }
}

void LevelMap::addKittens()
{
    const auto addKitten = [this](const char* name, Vec2 position, float shadowScale) {
        SkeletonNode* kitten = createSkeleton(this, name, fit(position), fitScale(0.36F));
        kitten->setAnimation(kTrack, "Idle_EB", true);
        addShadow(kitten, "shadow.png", {0, 0}, {shadowScale, shadowScale});
        kittens_.push_back(kitten);
    };
    addKitten("Cat_1_Stand", {1807, 2068}, 0.7F);
    addKitten("Cat_1_Stand", {2603, 1211}, 1);
    addKitten("Cat_2_Stand", {1106, 445}, 1);
}

void LevelMap::addLevels()
{
    for (int index = 0; index < std::ssize(kPathPieces); ++index)
        createSprite(this, numbered("Map_Path_", index + 1), fit(kPathPieces[index]), 2);
    for (int index = 0; index < std::ssize(kIcons); ++index)
        icons_.push_back(createSprite(this, numbered("Map_", index + 1), fit(kIcons[index]), 3));
}

void LevelMap::IdelAnimation()
{
    // Queued behind whatever is playing, so that a glance under way is not cut short. Each kitten
    // draws its own.
    for (SkeletonNode* kitten : kittens_)
        kitten->addAnimation(kTrack, randomOf(kGlances), false);
}

void LevelMap::reset_Tree_particle()
{
    for (ParticleSystem* leaves : fallingLeaves_)
        leaves->restart();
}
