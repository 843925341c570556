#include "Classes/phases/Phase3_Kitten.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"

namespace {

const Chain kExpressions[] = {
    {"Down", "Idle_EB", "Idle"},     {"Left_Down", "Idle_EB", "Idle"},  {"Left", "Idle_EB", "Idle"},
    {"Left_Up", "Idle_EB", "Idle"},  {"Right_Down", "Idle_EB", "Idle"}, {"Right", "Idle_EB", "Idle"},
    {"Right_Up", "Idle_EB", "Idle"}, {"Left", "Idle_EB", "Idle"},       {"Idle_EB", "Idle"},
};

// At the one and a half times his size that the scene asks for, he filled the window, peeked with his mouth
// behind the fruit and jumped out of the top of the screen. Smaller and higher in this node, he peeks over
// the fruit and stands behind the table, the whole of him in the kitchen.
constexpr float kSize = 1;
constexpr float kAboveTheNode = 180;

} // namespace

Phase3_Kitten::Phase3_Kitten()
    : cat(createSkeleton(this, "Cat_1_Stand", fit(0, kAboveTheNode), fitScale(kSize)))
{
    setPosition(fit(512, -1000));
    playChain(cat, {"Idle"}, Last::Loops);
    for (const char* slot : {"front_glas", "1", "2"})
        HideSlot(cat, slot);
    logAnimations(cat);
}

void Phase3_Kitten::peekOverTable()
{
    run(moveTo(2, fit(512, -130)));
}

void Phase3_Kitten::lookAround()
{
    playChain(cat, {"Left", "Right", "Down"});
    markBusy(cat, 6);
}

void Phase3_Kitten::jumpUp()
{
    playChain(cat, {"Jump", "Right_Down"}, Last::Loops);
    run(jumpTo(1.6F, fit(512, 50), 100 * ScreenRatioY(), 1));
    schedule(&Phase3_Kitten::Random_Expression, 1, kForever, 3);
}

void Phase3_Kitten::turn(const std::string& glance)
{
    cat->clearTracks();
    turnNext(glance);
}

void Phase3_Kitten::turnNext(const std::string& glance)
{
    queueChain(cat, {glance, "Idle"}, Last::Loops);
    markBusy(cat, 2.3F);
}

void Phase3_Kitten::applaud(const std::string& idle)
{
    clap(idle);
    parent()->run(SoundAction::create("Ca1_Front Cat_Clap.mp3", 1.75F));
}

void Phase3_Kitten::touch(Vec2 point)
{
    if (!cat->hit(point - position()) || cat->tag() == ClappingForTouch)
        return;
    cat->setTag(ClappingForTouch);
    clap("Idle");
}

// Every clap ends by clearing the tag, as it may have cut short the one that set it.
void Phase3_Kitten::clap(const std::string& idle)
{
    cat->stopAllActions();
    playChain(cat, {"Clap_Step_1", "Clap_Step_2", "Clap_Step_3", idle}, Last::Loops);
    const float seconds = chainDuration(cat, {"Clap_Step_1", "Clap_Step_2", "Clap_Step_3", "Idle"});
    cat->run(sequence(delay(seconds), TagChange::create(Calm)));
}

void Phase3_Kitten::Random_Expression()
{
    const Chain& expression = randomOf(kExpressions);
    if (!isBusy(cat))
        PlayReaction(cat, expression, Last::Loops);
}
