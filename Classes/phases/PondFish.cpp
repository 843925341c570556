/*
 * Builds four fish and a sheet of pond water, and moves them with actions that run side by side on
 * the same nodes. The constructor starts the endless bobbing of the fish and the rise and fall of
 * the water; later calls add frame animations, a swim to the right and turning laps on top. A
 * fish's tag records that it is eating, and feeding both tests and sets it.
 */
#include "Classes/phases/PondFish.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/phases/PondScenery.h"

namespace {

struct Swimmer {
    Vec2 position;
    float scale;
    float splashY;
};

constexpr Swimmer kSwimmers[] = {
    {{300, 180}, 0.7F, 60}, {{-100, 155}, 0.7F, 50}, {{174, 100}, 0.8F, 50}, {{80, 205}, 0.7F, 60}};

// A fish's tag.
enum Appetite { Hungry = 1, Eating = 10 };

void loopFrames(Sprite* sprite, const std::vector<std::string>& frames)
{
    sprite->run(forever(playFrames(frames, randomBetween(0.1F, 0.15F))));
}

} // namespace

PondFish::PondFish(Layer* world)
{
    for (int index = 0; index < std::ssize(fish); ++index) {
        const Swimmer& swimmer = kSwimmers[index];
        SkeletonNode* one =
            createSkeleton(world, numbered("Fish_", index + 1, ""), fit(swimmer.position), 1, kPondCastOrder);
        one->setScale(fit(-swimmer.scale, swimmer.scale));
        playChain(one, {"Swim_EB"}, Last::Loops);
        // The jump has no offset of its own, so it comes down where it began and can repeat while
        // other moves carry the fish. The random length keeps the four out of step.
        one->run(forever(easeSineInOut(jumpBy(randomBetween(1.7F, 2), {}, 2 * ScreenRatioY(), 1))));
        fish[index] = one;

        // As a child of the fish the splash follows it and inherits its mirrored scale, so the
        // flip below turns the picture round again.
        fishSplashes[index] = createSprite(one, "phase8_fish01_00191.png", 0, swimmer.splashY, 10);
        fishSplashes[index]->setScale(1.2F);
        fishSplashes[index]->setFlipX(true);
    }
    pondWater = createSprite(world, "Phase8_WaterAnim_1.png", fit(493.6719, 220.6016), kPondCastOrder);
    pondWater->run(forever(moveBy(1, fit(0, 4)), moveBy(1, fit(0, -4))));
}

void PondFish::stirWater()
{
    for (Sprite* splash : fishSplashes)
        loopFrames(splash, numberedFrames("phase8_fish01_0019", 1, 10));
    std::vector<std::string> ripples;
    for (int frame = 1; frame <= 15; frame += 2)
        ripples.push_back(numbered("Phase8_WaterAnim_", frame));
    loopFrames(pondWater, ripples);
}

void PondFish::swimIn()
{
    for (SkeletonNode* one : fish)
        one->run(easeSineOut(moveBy(randomBetween(16, 20), fit(350, 0))));
}

void PondFish::feed(Vec2 finger, const Rect& tin)
{
    for (SkeletonNode* one : fish) {
        const Rect box = one->boundingBox();
        // Only Eating bars a fish, so one whose tag has not been set yet can be fed too.
        if (one->tag() == Eating || !(box.contains(finger) || box.intersects(tin)))
            continue;
        one->setTag(Eating);
        playChain(one, {"Eat", "Idle_Happy", "Idle_EB"}, Last::Loops);
        // The tag is released when Eat and Idle_Happy are over, while Idle_EB loops on, so the
        // fish can be fed again during that idle.
        one->run(sequence(delay(chainDuration(one, {"Eat", "Idle_Happy"})), TagChange::create(Hungry)));
    }
}

void PondFish::swimToAndFro()
{
    for (SkeletonNode* one : fish) {
        playChain(one, {"Idle_EB", "Swim_EB"}, Last::Loops);
        // scaleX is read while the sequence is being built, not on each round. With a scaleX of
        // -0.7 the first lap turns to 0.7 and the second back to -0.7, and the moves of -400 and
        // 400 cancel out.
        const auto lap = [one](float facing, float distance) {
            return sequence(scaleTo(0.001F, Vec2{facing * one->scaleX(), one->scaleY()}),
                            moveBy(4, fit(distance, 0)), delay(1));
        };
        one->run(sequence(delay(2), forever(lap(-1, -400), lap(1, 400))));
    }
}
