/*
 * Sets eleven animals along the road and lets each one that is free play a random act, followed by
 * its species' idle animations. The table of animals, the Who numbers and the `animals` list share
 * one index, so CreateAnimal has to run once before anything else is asked of them. Each act marks
 * its animal busy for a reckoned time, and startActs passes over it until then, so it can be
 * called again and again.
 */
#include "Classes/phases/RoadsideAnimals.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"

#include <array>

namespace {

struct Act {
    const char* animation;
    // Null for an act without a sound.
    const char* sound = nullptr;
};

struct Species {
    const char* skeleton;
    std::vector<Act> acts; // equally likely
    Chain followUps = {};
    // Looping also changes how startAct reckons the busy time.
    Last last = Last::Once;
    const char* firstIdle = "Idle";
    float shadowY = 30;
};

struct Animal {
    Species species;
    Vec2 position;
    // A negative x turns the animal to face the other way.
    Vec2 scale;
    float shadowScale = 1;
    // Above 0, the animal goes to the near side of the road when CreateAnimal is given one.
    int zOrder = 0;
};

// In the order in which they are built, which is also their drawing order.
enum Who {
    Sheep1,
    Sheep2,
    Sheep3,
    Monkey,
    Elephant,
    Cow,
    TallGiraffe,
    YoungGiraffe,
    Bunny,
    Pig1,
    Pig2,
    // Has to stay last, since its value, 11, is the size of the table.
    Count
};

// Acts are started in this order, not in that of building. An animal missing from this list would
// be drawn but would not act.
constexpr std::array kActingOrder{Monkey, Elephant, Cow,    TallGiraffe, YoungGiraffe, Bunny,
                                  Pig1,   Pig2,     Sheep1, Sheep2,      Sheep3};

// An animal that ends in a looping idle is busy this long for its act, whatever the act's length.
constexpr float kActAllowance = 1.5F;

// The rows hold copies of the species, so the locals here may end with the call, and animals of
// one species each have their own list of acts.
std::array<Animal, Count> listAnimals()
{
    // The only species that ends in a loop, and so the only one to which kActAllowance applies.
    const Species sheep{
        .skeleton = "Sheep_2_Dressup",
        .acts = {{"Happy_Down"}, {"Happy_Left"}, {"Happy_Right"}, {"Happy", "Sheep_Happy.mp3"}},
        .followUps = {"Idle_EB", "Idle_EB"},
        .last = Last::Loops,
        .shadowY = 40};
    const Species monkey{.skeleton = "Monkey",
                         .acts = {{"Left"}, {"Right"}, {"Jump", "Monkey_Jump.mp3"}},
                         .followUps = {"Idle", "Idle_EB"}};
    const Species elephant{.skeleton = "Elephant",
                           .acts = {{"Idle_EB"}, {"Idle"}, {"Eat", "Elephant_Eat.mp3"}}};
    const Species cow{.skeleton = "cow",
                      .acts = {{"Right"},
                               {"Legs", "Cow_Legs.mp3"},
                               {"Left"},
                               {"Down"},
                               {"Tail_Movement", "Cow_Tail_Movement.mp3"},
                               {"Sound", "Cow_Sound.mp3"}},
                      .followUps = {"Idle_EB", "Idle"}};
    const Act lookAround{"Look_Arround", "Giraffe 2_Look_Arround.mp3"};
    // lookAround is listed twice, which makes it come up two times in five instead of one in four.
    const Species tallGiraffe{.skeleton = "giraff_Side2",
                              .acts = {{"Idle_Down"}, {"Idle_Left"}, {"Idle_Right"}, lookAround, lookAround},
                              .followUps = {"Idle_Eb", "Idle"}};
    const Species youngGiraffe{.skeleton = "giraff_Side",
                               .acts = {{"Left"},
                                        {"Down"},
                                        {"Leg_Movement", "Giraffe 1_Leg_Movement.mp3"},
                                        {"Funny_Walk_Back", "Giraffe 1_Funny_Walk_Back.mp3"},
                                        {"Funny_Walk_Front", "Giraffe 1_Funny_Walk_Front.mp3"}},
                               .followUps = {"Idle_EB", "Idle"}};
    const Species bunny{.skeleton = "Bunny1",
                        .acts = {{"Happy_Left"},
                                 {"Happy_Right"},
                                 {"Dance", "Rabbit_Dance.mp3"},
                                 {"Happy_Eb", "Rabbit_Happy.mp3"},
                                 {"Happy", "Rabbit_Happy.mp3"}},
                        .followUps = {"Idle_Eb", "Idle"},
                        .firstIdle = "Idle_Eb"};
    const Species pig{.skeleton = "pig",
                      .acts = {{"Ears", "Pig_Ears.mp3"},
                               {"OinkOink", "Pig_OinkOink.mp3"},
                               {"4Legs", "Pig_4Legs.mp3"},
                               {"Right"},
                               {"Snout", "Pig_Snout.mp3"},
                               {"Tail", "Pig_Tail.mp3"}},
                      .followUps = {"Idle_EB", "Idle_EB"}};
    // These rows must follow the order of Who, because animals and acts are looked up by it. The
    // monkey is the only one with a drawing order above 0.
    return {{
        {sheep, {1328, 420}, {0.15F, 0.15F}, 3.5F},
        {sheep, {1200, 400}, {-0.13F, 0.13F}, 3.5F},
        {sheep, {1128, 420}, {0.15F, 0.15F}, 3.5F},
        {monkey, {1389, 60}, {0.4F, 0.4F}, 1, 10},
        {elephant, {2992, 311}, {0.5F, 0.5F}, 4},
        {cow, {2214, 305}, {-0.3F, 0.3F}, 4},
        {tallGiraffe, {1835, 380}, {-0.3F, 0.3F}, 3},
        {youngGiraffe, {1535, 380}, {0.3F, 0.3F}, 3},
        {bunny, {695, 408}, {0.25F, 0.25F}, 2},
        {pig, {312, 390}, {0.3F, 0.3F}, 4},
        {pig, {112, 390}, {-0.2F, 0.2F}, 3},
    }};
}

const std::array<Animal, Count>& animalTable()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const auto table = listAnimals();
    return table;
}

void startAct(SkeletonNode* animal, const Species& species)
{
    const Act& act = randomOf(species.acts);
    playChain(animal, {act.animation});
    if (act.sound)
        playSound(act.sound);
    queueChain(animal, species.followUps, species.last);
    // A sheep counts as busy for 1.5 seconds plus its two idles, whichever act was drawn. A pig
    // counts the real length of its act plus its two idles.
    const float actSeconds =
        species.last == Last::Loops ? kActAllowance : GetAnimationDuration(animal, act.animation);
    markBusy(animal, actSeconds + chainDuration(animal, species.followUps));
}

} // namespace

void RoadsideAnimals::CreateAnimal(Node* roadLayer, float pigsY, Node* nearSide)
{
    for (const Animal& row : animalTable()) {
        // Without a near side, all the animals go on the road layer.
        Node* parent = nearSide && row.zOrder > 0 ? nearSide : roadLayer;
        SkeletonNode* animal = createSkeleton(parent, row.species.skeleton, fit(row.position), 1, row.zOrder);
        animal->setScale(fit(row.scale));
        animal->setAnimation(kTrack, row.species.firstIdle, true);
        addShadow(animal, "General_shadow.png", {0, row.species.shadowY}, {row.shadowScale, row.shadowScale});
        // Added in table order, which is what makes animals[who] the right one.
        animals.push_back(animal);
    }
    // Replaces the height of 390 that the table gives both pigs; their x stays.
    for (const Who pig : {Pig1, Pig2})
        animals[pig]->setY(pigsY * ScreenRatioY());
}

void RoadsideAnimals::moveMonkeyTo(Vec2 place)
{
    // The place is measured in the monkey's own parent, which is the near side if there was one.
    // Before CreateAnimal has run, at() throws.
    animals.at(Monkey)->setPosition(fit(place));
}

void RoadsideAnimals::startActs()
{
    for (const Who who : kActingOrder)
        if (!isBusy(animals.at(who)))
            startAct(animals[who], animalTable()[who].species);
}

Vec2 RoadsideAnimals::firstPigPosition() const
{
    // Already fitted to the screen and relative to the road layer, so it must not be fitted again.
    return animals.at(Pig1)->position();
}
