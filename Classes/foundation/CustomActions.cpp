/*
 * Wraps changes to a skeleton's tracks in steps, so that they happen when a sequence reaches them
 * and not when it is built.
 */
#include "Classes/foundation/CustomActions.h"

Action* AddAnimation::create(SkeletonNode* skeleton, int track, const std::string& name, bool loop)
{
    // The name is copied but the skeleton is held by pointer, so it must still exist when the step
    // runs.
    return call([=] {
        skeleton->clearTracks();
        skeleton->addAnimation(track == 0 ? 0 : 1, name, loop);
    });
}

Action* SetAnimation::create(SkeletonNode* skeleton, int track, const std::string& name, bool loop)
{
    return call([=] { skeleton->setAnimation(track, name, loop); });
}
