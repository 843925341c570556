/*
 * Plays the kitten's animations on one track and moves his figure between tub and carpet. A
 * repeating timer starts a random whim, followed by an idle animation. Task_Animation interrupts
 * that cycle for a reaction to a step of the bath and lets it start again afterwards. Moving him
 * also changes his z-order, so that he passes in front of the tub.
 */
#include "Classes/phases/Phase2_Kitten.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

namespace {

constexpr int kBathTrack = 0;
constexpr Vec2 kInTub{520, 165};
// The tub's front is drawn at 25, so 2 puts him behind it and 26 before it.
constexpr int kBehindTubFront = 2;
constexpr int kBeforeTubFront = 26;

constexpr const char* kClothes[] = {"cloth_5/5_cloth_body",
                                    "cloth_5/5_cloth_L",
                                    "cloth_5/5_cloth_pent",
                                    "cloth_5/5_cloth_R",
                                    "front_glas",
                                    "1",
                                    "2",
                                    "Shoes_8/1_shoes_L",
                                    "Shoes_8/1_shoes_R"};

// Without a sound, a whim is silent and random_Animation queues no idle straight after it.
struct Whim {
    const char* animation;
    const char* sound = nullptr;
};
constexpr Whim kGiggle{"Happy2", "Ca1_Front Cat_Happy2.mp3"};
constexpr Whim kHop{"Happy", "Ca1_Front Cat_Happy.mp3"};
// kHop is listed twice to give it a larger share of the draw.
constexpr Whim kWhims[] = {{"Down"}, {"Left"}, {"Right"}, {"Right_Up"}, kGiggle, kHop, kHop};

const char* sulk()
{
    return coinFlip() ? "Sad_Step_2_EB" : "Sad_Step_2";
}

} // namespace

Phase2_Kitten::Phase2_Kitten() : figure(createSkeleton(this, "Cat_1_Stand", fit(kInTub), fitScale(1.2F)))
{
    setZOrder(kBehindTubFront);
    play("Idle");
    for (const char* slot : kClothes)
        HideSlot(figure, slot);
    logAnimations(figure);
    Random_Animation_Scheudle();
}

void Phase2_Kitten::lift()
{
    setZOrder(kBeforeTubFront);
}

void Phase2_Kitten::carry(Vec2 finger)
{
    // He hangs 60 below the finger, before scaling.
    figure->setPosition(finger - fit(0, 60));
}

void Phase2_Kitten::standOnCarpet()
{
    figure->setPosition(fit(139, 138));
}

void Phase2_Kitten::slideBackToTub(const std::function<void()>& arrived)
{
    // He stays in front of the tub during the slide and goes behind its front only on arrival.
    // `arrived` is called last, once he is in place.
    figure->run(
        sequence(moveTo(0.2F, fit(kInTub)), call([this] { setZOrder(kBehindTubFront); }), call(arrived)));
}

void Phase2_Kitten::play(const std::string& animation)
{
    figure->setAnimation(kBathTrack, animation, false);
}

void Phase2_Kitten::queue(const std::string& animation)
{
    figure->addAnimation(kBathTrack, animation, false);
}

void Phase2_Kitten::Task_Animation(Task task)
{
    // All three timers are stopped, or a whim already due could cut the reaction short.
    unschedule(&Phase2_Kitten::random_Animation);
    unschedule(&Phase2_Kitten::idle_Animation);
    unschedule(&Phase2_Kitten::Random_Animation_Scheudle);
    noTouchTicks = 0;

    switch (task) {
    case Task::SeeLather:
        playSound("GIRL EYE RIGHT.mp3");
        play("Right_Up");
        break;
    case Task::Clap:
        playSound("Ca1_Front Cat_Clap.mp3");
        play("Clap_Step_1");
        queue("Clap_Step_2");
        queue("Clap_Step_3");
        break;
    case Task::SeeDryingTool:
    case Task::SeeShower:
        playSound(kGiggle.sound);
        play(kGiggle.animation);
        break;
    }
    // The looping idle follows whatever the task has queued, so he doesn't stop at the end of the
    // reaction.
    figure->addAnimation(kBathTrack, "Idle_EB", true);
    // The first whim after a task comes 2.7 + 3.5 = 6.2 seconds later.
    scheduleOnce(&Phase2_Kitten::Random_Animation_Scheudle, 2.7F);
}

void Phase2_Kitten::Random_Animation_Scheudle()
{
    schedule(&Phase2_Kitten::random_Animation, 3.5F);
}

void Phase2_Kitten::random_Animation()
{
    // Something still queued means that the track has more to play; this whim is skipped and the
    // timer tries again in 3.5 seconds.
    if (figure->hasQueuedAnimation(kBathTrack))
        return;
    // While he is sad, a silent sulk takes the place of the draw.
    const Whim whim = isSad ? Whim{sulk()} : randomOf(kWhims);
    play(whim.animation);
    if (whim.sound) {
        playSound(whim.sound);
        queue("Idle_EB");
    }
    // 1.68 is shorter than the timer's 3.5 seconds, so the idle is queued before the next whim is
    // due.
    scheduleOnce(&Phase2_Kitten::idle_Animation, 1.68F);
}

void Phase2_Kitten::idle_Animation()
{
    if (isSad)
        queue(sulk());
    else
        queue(coinFlip() ? "Idle" : "Idle_EB");
}
