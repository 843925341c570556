/*
 * Makes sky tiles and clouds and moves the clouds, either once across or round and round.
 */
#include "Classes/screens/Clouds.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"

Sprite* createSkyTile(Node* parent, Vec2 position)
{
    Sprite* tile = createSprite(parent, "phase1_sky_bg_1.png", position);
    tile->setContentSize({2048, 1540}); // the picture is a strip: it changes only from top to bottom
    return tile;
}

Sprite* createCloud(Node* parent, const std::string& stem, int zOrder)
{
    return createSprite(parent, numbered(stem, coinFlip() ? 2 : 1), kParked, zOrder);
}

Action* drift(CloudPass pass, Vec2 start, Vec2 end)
{
    // Takes points that are already fitted, unlike circleTheSky, which fits its own.
    return sequence(delay(pass.wait), place(start), moveTo(pass.seconds, end));
}

void circleTheSky(Sprite* cloud, Vec2 start, CloudPass pass, float left, float right)
{
    // Every crossing lasts pass.seconds, so a first one from halfway across goes at half speed.
    cloud->setPosition(fit(start));
    cloud->run(
        forever(moveTo(pass.seconds, fit(right, start.y)), place(fit(left, start.y)), delay(pass.wait)));
}
