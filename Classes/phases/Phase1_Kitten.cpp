/*
 * Plays the kitten's reactions on two skeletons in the same place, one with yellow teeth and one
 * with clean teeth, of which one is visible at a time. Task_Animation answers the steps of the
 * game, and a repeating timer fills the pauses with glances or sadness. Both go through perform,
 * which picks the visible skeleton and marks the kitten busy, so that the timer does not cut a
 * reaction short.
 */
#include "Classes/phases/Phase1_Kitten.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"

namespace {

// Down and Left stand here twice, so with an even draw each comes up in two of six cases, Right
// and Idle_EB in one.
constexpr const char* kGlances[] = {"Down", "Left", "Right", "Left", "Idle_EB", "Down"};
constexpr const char* kGiggle = "Ca1_Front Cat_Happy.mp3";

} // namespace

Phase1_Kitten::Phase1_Kitten()
    : cleanTeeth(addSkeleton("Cat_1_Stand")), yellowTeeth(addSkeleton("Yellow_teeth"))
{
    cleanTeeth->setVisible(false);
    Random_Animation_Scheudle();
}

SkeletonNode* Phase1_Kitten::addSkeleton(const std::string& name)
{
    SkeletonNode* skeleton = createSkeleton(this, name, fit(512, 100), fitScale(1.5F));
    for (const char* slot : {"front_glas", "1", "2"})
        HideSlot(skeleton, slot);
    return skeleton;
}

void Phase1_Kitten::perform(const Chain& chain, Last last)
{
    playChain(shown(), chain, last);
    // The length is measured on the skeleton that plays, but the mark goes on cleanTeeth even
    // while that is hidden, since random_Animation asks there.
    markBusy(cleanTeeth, chainDuration(shown(), chain));
}

void Phase1_Kitten::Task_Animation(Task task)
{
    cleanTeeth->setToSetupPose();
    cleanTeeth->stopAllActions();
    // A step of the game starts the count of idle ticks afresh.
    noTouchTicks = 0;

    // Sounds in sequence run on the scene, whose actions end when the child leaves it.
    const auto soundFor = [this](const char* file, const char* animation) {
        return SoundAction::create(file, GetAnimationDuration(cleanTeeth, animation));
    };
    switch (task) {
    case Task::Gargle:
    case Task::Freshen:
        // The water sound is given the length of its animation, so that the giggle begins together
        // with Happy.
        parent()->run(
            sequence(soundFor("Ca1_Front Cat_Water.mp3", "Water"), SoundAction::create(kGiggle, 1.07F)));
        perform({"Water", "Happy"}, Last::Loops);
        break;
    case Task::SeeTowel:
    case Task::SeeBrush:
    case Task::TapClosed:
        playSound("Ca1_Front Cat_Happy2.mp3");
        perform({"Happy2", "Idle_EB"});
        break;
    case Task::SeeTool:
        playSound(kGiggle);
        perform({"Happy", "Idle_EB"});
        break;
    case Task::Finished:
        parent()->run(sequence(soundFor(kGiggle, "Happy"), soundFor(kGiggle, "Happy")));
        perform({"Happy", "Happy", "Idle_EB"});
        break;
    }
}

// From here on shown() gives the clean skeleton, as it goes by that one's visibility; nothing here
// switches back.
void Phase1_Kitten::showCleanTeeth()
{
    yellowTeeth->setVisible(false);
    cleanTeeth->setVisible(true);
    playChain(cleanTeeth, {"Happy", "Idle_EB"}, Last::Loops);
}

void Phase1_Kitten::Random_Animation_Scheudle()
{
    schedule(&Phase1_Kitten::random_Animation, 1.5F, kForever, 3.5F);
}

void Phase1_Kitten::random_Animation()
{
    // A tick that falls into a reaction is dropped, not put off. With ticks every 1.5 seconds, a
    // chain of 4 seconds begun on a tick swallows the next two, and the third, at 4.5, plays
    // again.
    if (isBusy(cleanTeeth))
        return;
    if (isSad)
        perform({"Sad_Step_1", coinFlip() ? "Sad_Step_2_EB" : "Sad_Step_2", "Sad_Step_3", "Sad_Step_2_EB"});
    else
        perform({randomOf(kGlances), "Idle", "Idle_EB"});
}
