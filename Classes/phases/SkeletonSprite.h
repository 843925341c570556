#pragma once

#include "Classes/foundation/SharedState.h"

// A picture that sticks to one bone of the skeleton whose child it is.
class SkeletonSprite : public Sprite {
public:
    // Adds the sprite to the skeleton; null if the picture is missing.
    static SkeletonSprite* create(const char* file, SkeletonNode* skeleton);
    bool initWithFile(const char* file, SkeletonNode* owner);

    // From now on it follows that bone, this far from it.
    void AttachBone(const char* name, float x, float y);
    // What is not followed is left to the owner.
    void CanUpdateScaling(bool follows) { followsScale = follows; }
    void CanUpdateRotation(bool follows) { followsRotation = follows; }
    void CanUpdatePosition(bool follows) { followsPosition = follows; }

    // The sprite hides while track 0 plays this animation, unless its visibility is forced.
    void ExcludedAnimationInList(const char* name);
    void SetForcedVisibility(bool forced) { forcedVisibility = forced; }

    // Added to the bone's.
    Vec2 offsetScale;
    float offsetRotation = 0;

private:
    void animate(float seconds) override;
    void follow(const BonePose& bone);

    SkeletonNode* skeleton = nullptr;
    std::optional<std::string> boneName;
    Vec2 offset;
    bool followsScale = true;
    bool followsRotation = true;
    bool followsPosition = true;
    bool forcedVisibility = false;
    std::vector<std::string> excludedAnimations;
};
