/*
 * Keeps a picture on a bone by copying the bone's pose to the sprite in every animate call.
 * AttachBone and ExcludedAnimationInList only record names, which animate looks up again each time
 * against the skeleton's current state.
 */
#include "Classes/phases/SkeletonSprite.h"

namespace {

bool lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

SkeletonSprite* SkeletonSprite::create(const char* file, SkeletonNode* skeleton)
{
    auto* sprite = make<SkeletonSprite>();
    // A sprite whose picture fails to load is never added to the skeleton.
    return sprite->initWithFile(file, skeleton) ? skeleton->addChild(sprite) : nullptr;
}

bool SkeletonSprite::initWithFile(const char* file, SkeletonNode* owner)
{
    if (!file) {
        logLine("Invalid filename for sprite");
        return false;
    }
    const TexturePtr texture = textures().get(file);
    if (!texture)
        return false;
    skeleton = owner;
    setTexture(texture);
    setAnimated(true);
    return true;
}

void SkeletonSprite::AttachBone(const char* name, float x, float y)
{
    if (!skeleton->bone(name))
        logLine("Argument must be non-NULL, Can not find Bone");
    // Stored even if the bone was not found: animate then finds no pose and leaves the sprite
    // where it is.
    boneName = name;
    offset = {x, y};
}

void SkeletonSprite::ExcludedAnimationInList(const char* name)
{
    if (!lists(skeleton->animationNames(), name))
        logLine("Invalid Animation Name");
    excludedAnimations.emplace_back(name);
}

void SkeletonSprite::animate(float /*seconds*/)
{
    if (const auto bone = boneName ? skeleton->bone(*boneName) : std::nullopt)
        follow(*bone);
    if (forcedVisibility || excludedAnimations.empty())
        return;
    // Between animations the name is empty, and the sprite keeps the visibility it had.
    if (const std::string playing = skeleton->currentAnimation(0); !playing.empty())
        setVisible(!lists(excludedAnimations, playing));
}

void SkeletonSprite::follow(const BonePose& bone)
{
    // The offset is added, not multiplied: a bone at 1 with an offset of -0.2 gives 0.8.
    if (followsScale)
        setScale(bone.worldScale + offsetScale);
    if (followsRotation)
        setRotation(offsetRotation - bone.rotation); // bones turn anticlockwise, nodes clockwise
    if (followsPosition)
        setPosition(bone.worldPosition + offset);
}
