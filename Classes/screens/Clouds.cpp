#include "Classes/screens/Clouds.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"

Sprite* createCloud(Node* parent, const std::string& stem, int zOrder)
{
    return createSprite(parent, numbered(stem, coinFlip() ? 2 : 1), kParked, zOrder);
}

Action* drift(CloudPass pass, Vec2 start, Vec2 end)
{
    return sequence(delay(pass.wait), place(start), moveTo(pass.seconds, end));
}
