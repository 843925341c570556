/*
 * Builds the glade once, in the constructor, from tables of pictures and places, and afterwards
 * only answers touches. Sky and ground come first, then the props, flowers and camp. Everything is
 * added to the scene's layer; the one thing kept is the leaf particle system, which rustle moves
 * to the touched tree top and starts again.
 */
#include "Classes/phases/LakeScenery.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/screens/Clouds.h"
#include "Classes/screens/SkyLayer.h"

#include <algorithm>

namespace {

struct Prop {
    const char* picture;
    Vec2 position;
    int zOrder = 0;
    Vec2 anchor{0.5, 0.5};
    float sway = 0; // degrees each way
    Vec2 scale{1, 1};
    float rotation = 0;
};

constexpr const char* kBirch = "Phase10_trunck2.png";
constexpr const char* kCherry = "Phase10_trunk-3.png";
constexpr const char* kOak = "Phase10_Stone_Tree2.png";
constexpr Vec2 kFoot{0.5, 0};

constexpr Prop kTreesAndStones[] = {
    {"Phase10_banch.png", {575, 392}, 4},
    {"Phase10_Lake_Trees.png", {114, 164}, 15},
    {"Phase10_rabcxl.png", {322, 568}},
    {kBirch, {807, 343}, 6, {0.65, 0.1}, -1},
    {kCherry, {1018, 341}, 3, {0.55, 0.1}, -1, {1, 1.3}},
    {kBirch, {-50, 365}, 5, {0.5, 0.1}, 0.3F},
    {kBirch, {228, 279}, 4, kFoot},
    {kCherry, {568, 376}, 2, kFoot, 0, {1.5, 1.5}},
    {.picture = "Phase10_trees.png", .position = {742, 491}, .rotation = 12.63683F},
    {"Phase10_trees.png", {481, 504}, 1},
    {"Phase10_stone.png", {1010, 269}, 2},
    {"Phase10_stone2_1.png", {353, 110}, 2},
    {"Phase10_Stone_Tree1.png", {824, 298}, 6},
    {kOak, {349, 347}, 6},
    {"Phase10_Stone_Tree3.png", {965, 125}, 20},
    {kOak, {0, 313}, 10},
    {kOak, {0, 313}, 10},
    {"Phase10_grass2.png", {115, 410}, 1},
    {"Phase10_grass3.png", {208, 459}, 1},
    {"Phase10_live.png", {851, 581}, 2},
    {"Phase10_Back_Tree_1.png", {313, 484}, 0, kFoot, 2},
    {"Phase10_tree3.png", {506, 520}, 0, kFoot},
};

constexpr Vec2 kTulips[] = {{373, 50}, {824, 348}, {514, 445}, {281, 224}, {526, 197}, {591, 127}};
constexpr Vec2 kDaisies[] = {{917, 268}, {744, 131}, {703, 241}, {761, 361}, {669, 519},
                             {423, 203}, {481, 334}, {493, 431}, {493, 87},  {656, 425}};

constexpr Prop kCamp[] = {
    {"Phase10_campo.png", {133, 488}, 1},
    {"Phase10_Back_Tree_2.png", {94, 495}, 0, kFoot, 3},
    {"Phase10_Back_Tree_2.png", {461, 489}, 0, {0.25, 0}, -3},
    {"Phase10_tree-roew.png", {59, 332}, 13},
};

// Each is x, y, width and height, so the first covers x 350 to 730 and y 660 to 780. They are
// compared with the touch point as they stand, without fit. A touch at (400, 700) is inside the
// first; one at (800, 700) falls between the two.
constexpr Rect kTreeTops[] = {{350, 660, 380, 120}, {870, 520, 210, 250}};

// Of the sky tile, 2048 by 1540 about the screen's centre, only two bands can be seen: above the hills, from
// 16 units under the lowest clear texel of the ground pictures, and below the ground, when a banner squeezes
// the scene. Opaque ground, hills and water hide the rest.
constexpr Rect kSkyBands[] = {{0, 0, 2048, 386}, {0, 386 + 559, 2048, 1540 - 386 - 559}};

void createSky(Layer* scene)
{
    // The same tile is added twice at the same centre, each time with one band drawn: 386 rows at
    // the top, then 1540 - 945 = 595 rows from row 945 down. The 559 rows between them are left
    // out.
    for (const Rect& band : kSkyBands)
        createSkyTile(scene, screenCentre())->setDrawnPart(band);
    SkyLayer* backdrop = scene->addChild(SkyLayer::create());
    // The two bands already draw the sky, so the backdrop's own sky is put aside and only its sun
    // is given a place in the picture.
    backdrop->sky->setPosition(kParked);
    backdrop->sun->setScale(fitScale(0.8F));
    backdrop->sun->setPosition(fit(733, 624));
    backdrop->setScaleX(1.3F * ScreenRatioX());
}

void createGround(Layer* scene)
{
    createBackground(scene, "Phase10_bgf.png");
    Sprite* water = createBackground(scene, "Phase10_bg_Lake_Water.png");
    createBackground(scene, "Phase10_bg_Lake.png");
    createBackground(scene, "Phase10_bg_Line.png");

    // The swell is added to and taken from the scale that the water already has, so this must be
    // read before the ripple starts.
    const Vec2 calm = water->scale();
    const Vec2 tilt = fit(calm.x + 0.1F, 1.02);
    const Vec2 swell = fit(-0.01, 0.01);
    const auto ripple = [](Vec2 skew, Vec2 scale) { return spawn(skewTo(0.8F, skew), scaleTo(0.8F, scale)); };
    water->setPosition(fit(512, 140));
    // Three steps of 0.8 seconds make a round of 2.4: narrower and taller, wider and flatter, then
    // back to the calm scale with no skew. Ending as it began lets the round repeat without a
    // jump.
    water->run(forever(ripple(tilt, calm + swell), ripple(tilt, calm - swell), ripple({}, calm)));
}

void createProp(Layer* scene, const Prop& prop)
{
    Sprite* sprite = createSprite(scene, prop.picture, fit(prop.position), prop.zOrder);
    // Position, scale, rotation and sway all refer to the anchor, so a tree anchored at kFoot
    // stands on its given point and swings from there.
    sprite->setAnchor(prop.anchor);
    sprite->setScale(fit(prop.scale));
    sprite->setRotation(prop.rotation);
    if (prop.sway != 0)
        swaySteadily(sprite, prop.sway);
}

} // namespace

LakeScenery::LakeScenery(Layer* scene)
{
    createSky(scene);
    createGround(scene);
    for (const Prop& prop : kTreesAndStones)
        createProp(scene, prop);
    // The first tulip, at (373, 50), gets order 5 to come in front of the stone at (353, 110),
    // which has order 2.
    for (const Vec2 spot : kTulips)
        createSprite(scene, "Phase10_flower2_1.png", fit(spot), spot == kTulips[0] ? 5 : 0);
    for (const Vec2 spot : kDaisies)
        createSprite(scene, "Phase10_flower_1.png", fit(spot));
    for (const Prop& prop : kCamp)
        createProp(scene, prop);
    createSprite(scene, "Phase10_BUS.png", fit(1030, 456) + Vec2{I5_Width, 0}, 2);

    treeParticle = createParticles(scene, "Tree_Touch.plist", kParked, 100);
    treeParticle->setScale(fitScale());
    // Stopped at once, so that no leaves fall before the first touch on a tree top.
    treeParticle->stop();
}

void LakeScenery::rustle(Vec2 point)
{
    const auto isTouched = [point](const Rect& top) { return top.contains(point); };
    // One particle system serves both tree tops. A touch while it is busy is dropped, or the
    // leaves would be moved from one tree to the other halfway.
    if (isBusy(treeParticle) || std::ranges::none_of(kTreeTops, isTouched))
        return;
    treeParticle->setPosition(point);
    treeParticle->restart();
    treeParticle->run(SoundAction::create("tree tap.mp3", 0.6F));
}
