/*
 * Builds the sprites, particles and skeletons of a scene, each already added to its parent and
 * placed, and gives plants, file names and sounds their short forms. The other sprite builders go
 * through createSprite and then set their own scale over the one it chose.
 */
#include "Classes/foundation/Builders.h"

#include "Classes/foundation/Random.h"
#include "Classes/foundation/SkeletonDataCache.h"

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int zOrder)
{
    Sprite* sprite = parent->addChild(Sprite::create(file), zOrder);
    sprite->setPosition(position);
    // Only a child of a layer takes the screen ratios. A child of another node is already scaled
    // along with its parent, and would get them twice.
    if (dynamic_cast<Layer*>(parent))
        sprite->setScale(fit(1, 1));
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int zOrder)
{
    return createSprite(parent, file, Vec2{x, y}, zOrder);
}

Sprite* createBackground(Node* parent, const std::string& file)
{
    Sprite* background = createSprite(parent, file, screenCentre());
    // Needed when the parent is not a layer, as createSprite leaves the scale alone then.
    background->setScale(fit(1, 1));
    return background;
}

void hideBelow(Sprite* sprite, float height)
{
    const Size size = sprite->contentSize();
    // Turns a height in the parent's units into the sprite's own unscaled ones. With the box's
    // bottom at 100, a height of 160 and a scale of 2, 30 units are hidden. The clamp draws all of
    // a sprite that lies above the height and nothing of one wholly below it. The vertical scale
    // must not be zero.
    const float hidden = std::clamp((height - sprite->boundingBox().y) / sprite->scaleY(), 0.0F, size.height);
    sprite->setDrawnPart({0, hidden, size.width, size.height - hidden});
}

ParticleSystem* createParticles(Node* parent, const std::string& file, Vec2 position, int zOrder)
{
    ParticleSystem* particles = parent->addChild(ParticleSystem::create(file), zOrder);
    particles->setPosition(position);
    return particles;
}

SkeletonNode* createSkeleton(Node* parent, const std::string& name, Vec2 position, float scale, int zOrder)
{
    auto* skeleton =
        parent->addChild(SkeletonDataCache::createNode(name + ".json", name + ".atlas", 1), zOrder);
    skeleton->setPosition(position);
    skeleton->setScale(scale);
    return skeleton;
}

Sprite* addShadow(Node* figure, const std::string& file, Vec2 position, Vec2 scale)
{
    Sprite* shadow = createSprite(figure, file, position, -1);
    shadow->setScale(scale);
    return shadow;
}

void swayInWind(Node* plant, float degrees)
{
    const float seconds = randomBetween(2, 3);
    const float lean = coinFlip() ? -degrees : degrees;
    // The turns are relative and add up to zero, so the plant keeps its starting angle however
    // long it rocks. For 5 degrees and 2 seconds it turns 5 in 2 seconds, back 10 in 4, and 5 in 2
    // again.
    plant->run(forever(rotateBy(seconds, lean), rotateBy(2 * seconds, -2 * lean), rotateBy(seconds, lean)));
}

void swaySteadily(Node* plant, float firstLean)
{
    // These angles are absolute, so the plant sways about upright whatever its rotation was
    // before.
    plant->run(forever(rotateTo(2, firstLean), rotateTo(2, 0), rotateTo(2, -firstLean), rotateTo(2, 0)));
}

std::string numbered(const std::string& stem, int number, const std::string& ending)
{
    return stem + std::to_string(number) + ending;
}

std::vector<std::string> numberedFrames(const std::string& stem, int first, int last)
{
    std::vector<std::string> files;
    const int step = first <= last ? 1 : -1;
    // Stopping one step past `last` serves both directions: from 3 to 1 gives 3, 2, 1. Equal ends
    // give one name, so the list is never empty.
    for (int number = first; number != last + step; number += step)
        files.push_back(numbered(stem, number));
    return files;
}

SoundId playSound(const std::string& file)
{
    return audio().playEffect(file);
}

SoundId loopSound(const std::string& file)
{
    // The loop does not end by itself, so a caller who wants it stopped must keep the id.
    return audio().playEffect(file, true);
}

void TapButtonSound()
{
    playSound("tap button.mp3");
}
