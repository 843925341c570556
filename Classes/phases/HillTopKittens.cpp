/*
 * Builds hill-top figures with their shadows, names the kittens' skeletons and starts their
 * walking and blinking.
 */
#include "Classes/phases/HillTopKittens.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

void CharacterEyeBlinkAnimation(SkeletonNode* figure)
{
    // Replaces what the track is playing for one pass, after which Idle loops, so one call gives a
    // single blink.
    figure->setAnimation(kTrack, "Idle_EB", false);
    queueChain(figure, {"Idle"}, Last::Loops);
}

} // namespace

SkeletonNode* createHillTopFigure(Node* parent, const std::string& skeleton, Vec2 position, float scale,
                                  int zOrder, float shadowScale)
{
    SkeletonNode* figure = createSkeleton(parent, skeleton, position, fitScale(scale), zOrder);
    addHillTopShadow(figure, shadowScale);
    return figure;
}

void addHillTopShadow(SkeletonNode* figure, float scale)
{
    addShadow(figure, "General_shadow.png", fit(0, 30), {scale, scale});
}

std::string frontViewOf(int kitten)
{
    // kMini is 0 and kHillTopCats[0] is 4, which gives Cat_4_Stand. The index is not checked and
    // must be 0 to 4.
    return numbered("Cat_", kHillTopCats[kitten], "_Stand");
}

std::string sideViewOf(int kitten)
{
    return numbered("Cat_", kHillTopCats[kitten], "_Side");
}

void CharacterWalkAnimation(SkeletonNode* figure)
{
    playChain(figure, {"Walk"}, Last::Loops);
}

Action* blinkAfter(SkeletonNode* figure, float shortest, float longest)
{
    // Repeating this action repeats the same wait; a new length needs a new call. The figure must
    // still exist when the wait ends.
    return sequence(delay(randomBetween(shortest, longest)),
                    call([figure] { CharacterEyeBlinkAnimation(figure); }));
}
