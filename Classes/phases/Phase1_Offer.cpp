/*
 * Holds the tools on offer, finds the one under a finger and, while two or more wait, makes a
 * random one swell each second.
 */
#include "Classes/phases/Phase1_Offer.h"

#include "Classes/foundation/ActionEffects.h"
#include "Classes/foundation/Random.h"

void Phase1_Offer::present(std::vector<Sprite*> offered)
{
    tools = std::move(offered);
    renew();
}

Sprite* Phase1_Offer::take(Vec2 point)
{
    const auto tool = std::ranges::find_if(tools, [point](const Sprite* each) { return each->hit(point); });
    if (tool == tools.end())
        return nullptr;
    // The list is kept, so that renew() can offer the same tools again.
    unschedule(&Phase1_Offer::Stick_Indication);
    return *tool;
}

void Phase1_Offer::renew()
{
    if (tools.size() > 1)
        schedule(&Phase1_Offer::Stick_Indication, 1, kForever, 0.5F);
}

void Phase1_Offer::Stick_Indication()
{
    ActionEffects::EntryAction(randomOf(tools), 0.5F, EntryEffectKind::PulseUp);
}
