/*
 * Plays chains of animations on one track and uses a node's running actions as the sign that it is
 * busy. PlayReaction joins the two: it restarts the track with the chain, then runs a delay as
 * long as the chain.
 */
#include "Classes/foundation/Reactions.h"

#include "Classes/foundation/Random.h"

void HideSlot(SkeletonNode* skeleton, const std::string& slotName)
{
    skeleton->setSlotAlpha(slotName, 0);
}

float GetAnimationDuration(const SkeletonNode* skeleton, const std::string& name)
{
    return skeleton->animationDuration(name);
}

float chainDuration(const SkeletonNode* skeleton, const Chain& chain)
{
    float total = 0;
    for (const std::string& name : chain)
        total += GetAnimationDuration(skeleton, name);
    return total;
}

void logAnimations(const SkeletonNode* skeleton)
{
    for (const std::string& name : skeleton->animationNames())
        logLine("Name : %s, Time %f", name.c_str(), GetAnimationDuration(skeleton, name));
}

void queueChain(SkeletonNode* skeleton, const Chain& chain, Last last)
{
    // Addresses are compared and not names, so in a chain of "Idle", "Wave", "Idle" only the
    // second "Idle" can loop.
    for (const std::string& name : chain)
        skeleton->addAnimation(kTrack, name, last == Last::Loops && &name == &chain.back());
}

void playChain(SkeletonNode* skeleton, const Chain& chain, Last last)
{
    skeleton->clearTracks();
    queueChain(skeleton, chain, last);
}

float PlayReaction(SkeletonNode* skeleton, const Chain& chain, Last last)
{
    playChain(skeleton, chain, last);
    // A looping last animation counts once. Lengths of 1, 2 and 0.5 seconds give 3.5, after which
    // the character is free although the loop plays on.
    const float seconds = chainDuration(skeleton, chain);
    markBusy(skeleton, seconds);
    return seconds;
}

void markBusy(Node* character, float seconds)
{
    // The delay does nothing but exist. Two marks run side by side, so the longer one decides and
    // they do not add up.
    character->run(delay(seconds));
}

bool isBusy(const Node* character)
{
    return character->hasRunningActions();
}

void glanceIfFree(SkeletonNode* pupil)
{
    constexpr const char* kGlances[] = {"Left", "Left_Down", "Right_Down", "Left_Up", "Right", "Idle_EB"};
    // The looped "Idle_EB" keeps the pupil moving after the busy time, until another chain clears
    // the tracks.
    if (!isBusy(pupil))
        PlayReaction(pupil, {randomOf(kGlances), "Idle", "Idle_EB"}, Last::Loops);
}
