/*
 * Keeps two skeletons for each pupil, a side view that walks and a front view that stays at the
 * table, and swaps them with timed hide and show actions. A pupil's number picks the row in the
 * tables of roles and places as well as the entry in both arrays, so all of them must keep the
 * order of Pupil. Each walk mirrors the side views afresh, so the facing depends on the walks made
 * before: in from the right, on to the ducks, then back to the fish.
 */
#include "Classes/phases/PondKittens.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"
#include "Classes/phases/PondScenery.h"

namespace {

using enum PondKittens::Pupil;

struct Role {
    const char* skeleton;
    Vec2 start;
    Vec2 atTable;
    float pastTables; // how far right it walks before it makes for the ducks
    Vec2 atDuckPond;
    const char* hiddenOnSide = "";
    const char* hiddenOnFront = "";
};

// Indexed by Pupil, so the rows must follow its order: Mike is 2, and his row is the one with
// Cat_1.
constexpr Role kRoles[] = {
    {"Cat_4", {4700, 210}, {2071, 194}, 500, {2866, 287}},
    {"Cat_5", {5150, 190}, {1640, 199}, 700, {2700, 244}, "glasses", "glasses"},
    {"Cat_1", {4400, 190}, {2258, 201}, 500, {3036, 191}},
    {"Cat_2", {4400, 190}, {1468, 210}, 800, {2691, 94}, "side", "front_glas"},
    {"Cat_3", {5200, 180}, {1896, 196}, 700, {2912, 103}, "glasses", "glasses"},
};
// Where each stands at the fish pond.
constexpr Vec2 pondPlaces[] = {{1000, 242}, {1195, 217}, {879, 184}, {966, 130}, {1143, 90}};

// One round of chatter: Mike's turn, then what the others do, in order. "Clap" is only a chance to.
struct Chatter {
    // Null in a round without a quack, in which Mike just idles.
    const char* quack;
    std::pair<PondKittens::Pupil, const char*> turns[4];
};

constexpr Chatter kChatter[] = {
    {"Duck 1.mp3", {{Mini, "Clap"}, {Sweety, "Idle_EB"}, {Poko, "Idle"}, {Pinki, "Speach"}}},
    {"Duck 3.mp3", {{Sweety, "Clap"}, {Poko, "Idle_EB"}, {Pinki, "Clap"}, {Mini, "Speach"}}},
    {nullptr, {{Poko, "Clap"}, {Pinki, "Idle_EB"}, {Mini, "Idle"}, {Sweety, "Speach"}}},
};

SkeletonNode* createView(Layer* world, const std::string& name, Vec2 position, const char* hiddenSlot)
{
    SkeletonNode* view = createSkeleton(world, name, position, fitScale(0.8F), kPondCastOrder);
    HideSlot(view, hiddenSlot);
    addShadow(view, "General_shadow.png", {0, 30});
    return view;
}

void turnAndWalk(SkeletonNode* side)
{
    // This reverses the present facing instead of setting a fixed one, so a walk added or left out
    // would make the next one go backwards.
    side->setScaleX(-side->scaleX());
    playChain(side, {"Walk"}, Last::Loops);
}

void takeTurn(SkeletonNode* side, const std::string& animation)
{
    // Anything but a clap waits behind what is already playing. A clap starts at once, but only on
    // half of the calls; otherwise the kitten carries on undisturbed.
    if (animation != "Clap") {
        queueChain(side, {animation});
    } else if (coinFlip()) {
        playSound("Ca1_Side Cat_Clap.mp3");
        playChain(side, {"Clap", "Idle_EB"});
    }
}

} // namespace

PondKittens::PondKittens(Layer* world)
{
    for (int pupil = 0; pupil < kCount; ++pupil) {
        const Role& role = kRoles[pupil];
        // I5_Width is added after fitting, so it moves the start further right by its own unscaled
        // amount.
        sideKittens[pupil] = createView(world, std::string(role.skeleton) + "_Side",
                                        fit(role.start) + Vec2{I5_Width, 0}, role.hiddenOnSide);
    }
    // All the views share one drawing order, so the order of building decides who overlaps whom.
    // That is why this list differs from Pupil.
    for (const Pupil pupil : {Mini, Sweety, Pinki, Mike, Poko}) {
        const Role& role = kRoles[pupil];
        standKittens[pupil] =
            createView(world, std::string(role.skeleton) + "_Stand", placeAtTable(pupil), role.hiddenOnFront);
        standKittens[pupil]->setVisible(false);
        playChain(standKittens[pupil], {"Idle_EB"}, Last::Loops);
    }
}

Vec2 PondKittens::placeAtTable(int pupil)
{
    return fit(kRoles[pupil].atTable);
}

void PondKittens::walkIn(float seconds)
{
    for (int pupil = 0; pupil < kCount; ++pupil) {
        turnAndWalk(sideKittens[pupil]);
        // Both sequences last `seconds`, so the side view vanishes at the table just as the front
        // view appears on the same spot.
        sideKittens[pupil]->run(sequence(moveTo(seconds, placeAtTable(pupil)), hide()));
        standKittens[pupil]->run(sequence(delay(seconds), show()));
    }
}

void PondKittens::walkToDucks(float wait)
{
    for (int pupil = 0; pupil < kCount; ++pupil) {
        const Role& role = kRoles[pupil];
        SkeletonNode* side = sideKittens[pupil];
        // The side view is turned at once, while walkIn has left it hidden at the table, and is
        // shown when the front view goes.
        turnAndWalk(side);
        standKittens[pupil]->run(sequence(delay(wait), hide()));
        // The first three seconds are level, which takes the kitten past the tables before it
        // changes height. Mini goes from x 2071 to 2571, then in three more seconds to {2866,
        // 287}.
        side->run(sequence(delay(wait), show(), moveBy(3, fit(role.pastTables, 0)),
                           moveTo(3, fit(role.atDuckPond)),
                           AddAnimation::create(side, kTrack, "Idle_EB", true)));
    }
}

void PondKittens::walkToFish(float seconds)
{
    for (int pupil = 0; pupil < kCount; ++pupil) {
        turnAndWalk(sideKittens[pupil]);
        // Only the move ends on arrival. Walk goes on looping until standStill is called.
        sideKittens[pupil]->run(moveTo(seconds, fit(pondPlaces[pupil])));
    }
}

void PondKittens::standStill()
{
    for (SkeletonNode* side : sideKittens)
        playChain(side, {"Idle_EB"}, Last::Loops);
}

void PondKittens::lookAtLunchBox(int pupil)
{
    standKittens[pupil]->setAnimation(kTrack, "Right_Down", false);
}

void PondKittens::eat(Pupil eater)
{
    // Mike has his clap in three steps only.
    SkeletonNode* kitten = standKittens[eater];
    // This also drops a clap sound still waiting from an earlier meal. It has to come before the
    // new sequence is run, or it would stop that as well.
    kitten->stopAllActions();
    playChain(kitten, eater == Mike ? Chain{"Eat", "Clap_Step_1", "Clap_Step_2", "Clap_Step_2", "Idle_EB"}
                                    : Chain{"Eat", "Clap", "Idle_EB"});
    // The wait is the length of Eat, so the sound begins together with the clap that follows it in
    // the chain.
    kitten->run(sequence(delay(GetAnimationDuration(kitten, "Eat")),
                         SoundAction::create("Ca1_Front Cat_Clap.mp3", 1.75F)));

    for (int pupil = 0; pupil < kCount; ++pupil) {
        // One coin is tossed for each of the others, so between none and four of them join in.
        if (pupil == eater || !coinFlip())
            continue;
        standKittens[pupil]->stopAllActions();
        PlayReaction(standKittens[pupil], pupil == Mike ? Chain{"Clap_Step_1", "Clap_Step_2", "Clap_Step_3"}
                                                        : Chain{"Clap", "Idle_EB"});
    }
}

void PondKittens::IdelAnimation()
{
    for (SkeletonNode* kitten : standKittens)
        glanceIfFree(kitten);
}

void PondKittens::SideCharaterAnimation(bool ducksAreHungry)
{
    const Chatter& chatter = randomOf(kChatter);
    // In a round with a quack, Mike may clap if the ducks are fed; if they are hungry he idles and
    // the quack is heard instead. Without a quack he idles in either case.
    takeTurn(sideKittens[Mike], chatter.quack && !ducksAreHungry ? "Clap" : "Idle_EB");
    if (chatter.quack && ducksAreHungry)
        playSound(chatter.quack);
    for (const auto& [pupil, animation] : chatter.turns)
        takeTurn(sideKittens[pupil], animation);
}
