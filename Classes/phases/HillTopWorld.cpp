#include "Classes/phases/HillTopWorld.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/phases/HillTopPlants.h"
#include "Classes/screens/Clouds.h"

namespace {

constexpr int kGroundColumns = 5;
constexpr int kGroundRows = 3;
constexpr int kSkyColumns = 7; // the lowest row has one more
constexpr int kCloudOrder = 10000;
constexpr float kCloudSeconds = 100;

// A tile covers two screens each way, however few pixels its picture has.
Sprite* asTile(Sprite* sprite)
{
    sprite->setContentSize({1024, 768});
    sprite->setScale(fit(2, 2));
    return sprite;
}

Vec2 inColumn(int column, int y)
{
    return fit(1024 + 2048 * column, y);
}

Vec2 atCloudHeight(int x)
{
    // The clouds are drawn in front of everything, so they keep above the bus and the kittens.
    constexpr int kLowest = 4200;
    constexpr int kHighest = 5125;
    return fit(x, kLowest + randomBelow(kHighest - kLowest + 1));
}

Action* crossTheSky(float wait)
{
    const Vec2 start = atCloudHeight(2191 + randomBelow(301));
    return drift({wait, kCloudSeconds}, start, atCloudHeight(8822));
}

} // namespace

HillTopWorld::HillTopWorld()
{
    setAnchor({0, 0});
    setPosition(fit(-4435, -3562));
    addSky();
    addClouds();
    addGround();
    HillTopPlants::plant(this);
    createParticles(this, "SkyParticle.plist", fit(5309, 4322), 1)->setScale(fit(1, 1));
}

void HillTopWorld::addSky()
{
    SpriteBatch* skyTopBatch = addChild(SpriteBatch::create("ph7_Bg_sky_0_iP4.jpg"));
    for (int column = 0; column <= kSkyColumns; ++column) {
        // Every other column is mirrored, so that any picture joins its neighbours.
        const bool mirrored = column % 2 == 0;
        asTile(createSprite(this, "ph7_Bg_sky_1.jpg", inColumn(column, 3100)))->setFlipX(mirrored);
        if (column == kSkyColumns)
            break;
        asTile(createSprite(this, "ph7_Bg_sky_0.jpg", inColumn(column, 4636)))->setFlipX(mirrored);
        Sprite* top = asTile(skyTopBatch->addSprite(inColumn(column, 6172)));
        top->setFlipY(true);
        logPoint(top->position(), "position :::: ");
    }

    // The sun is only seen when the camera is right out over the panorama, where the world is shown at less
    // than a sixth of its size. At this size it reads there as well as the sky's sun does elsewhere, and this
    // little higher its glow stays clear of every close view.
    sun = createSkeleton(this, "Sun", fit(5200, 4780), fitScale(3));
    sun->setOpacity(0);
    sun->setTimeScale(1.2F);
    sun->setAnimation(kTrack, "idle", true);
    createParticles(this, "Cloud_Particle1.plist", fit(10000, 2860))->setScale(fit(10, 10));
}

void HillTopWorld::showSun()
{
    sun->stopAllActions();
    sun->run(fadeTo(0.5F, 255));
}

void HillTopWorld::hideSun(float seconds)
{
    sun->stopAllActions();
    sun->run(fadeTo(seconds, 0));
}

void HillTopWorld::addClouds()
{
    const auto newCloud = [this] { return createCloud(this, "phase1_view1_Cloud_", kCloudOrder); };
    // Two are overhead from the start.
    for (const Vec2 start : {Vec2{4572, 4293}, Vec2{5525, 4204}}) {
        Sprite* cloud = newCloud();
        cloud->setPosition(fit(start));
        const Vec2 end = atCloudHeight(8822);
        cloud->run(forever(moveTo(kCloudSeconds, end), place(atCloudHeight(2191))));
    }
    for (const float wait : {5.0F, 10.0F, 14.0F, 20.0F, 15.0F, 18.0F})
        newCloud()->run(forever(crossTheSky(wait)));
    newCloud()->run(crossTheSky(0));
}

void HillTopWorld::addGround()
{
    for (int tile = 0; tile < kGroundColumns * kGroundRows; ++tile)
        asTile(createSprite(this, numbered("ph7_Bg", tile + 1),
                            inColumn(tile / kGroundRows, 768 + 1536 * (tile % kGroundRows))));
}

void HillTopWorld::addProps()
{
    // The railing's far half and its near half, with the kittens between them.
    createSprite(this, "ph7_rol1.png", fit(5327, 3759));
    createSprite(this, "ph7_rol2.png", fit(5327, 3759), 1000);
    for (const int x : {4500, 4850})
        createSprite(this, "ph7_table.png", fit(x, 3400), 1000);
}
