/*
 * Picks one of a rider's acts at random and plays its chain, then perhaps its sound; the modifiers
 * change and return a copy.
 */
#include "Classes/phases/SingAlong.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"

SingAlongAct maybeSilent(SingAlongAct act)
{
    act.soundIsSure = false;
    return act;
}

SingAlongAct cuttingIn(SingAlongAct act, Last last)
{
    act.cutsIn = true;
    act.last = last;
    return act;
}

void performOneOf(SkeletonNode* rider, const std::vector<SingAlongAct>& acts)
{
    const SingAlongAct& act = randomOf(acts);
    if (act.cutsIn)
        playChain(rider, act.chain, act.last);
    else
        queueChain(rider, act.chain, act.last);
    // The coin is tossed only for a sound that is not sure.
    if (act.sound && (act.soundIsSure || coinFlip()))
        playSound(act.sound);
}
