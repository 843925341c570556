/*
 * Brings a node in, sends it away, or pulses, shakes or squashes it, as the chosen kind says.
 * EntryAction takes the node's position at the moment of the call as home and works out every
 * target from that and My_ScreenSize. The node must therefore stand at its resting place, and the
 * screen size must be set, before the call.
 */
#include "Classes/foundation/ActionEffects.h"

#include "Classes/foundation/SharedState.h"

namespace {

// Each offset is added to home and not to the last place, so the moves cannot drift. Three rounds
// of five moves and the way home make 16 steps of 0.03, or 0.48 seconds.
Action* shakeAbout(Vec2 home)
{
    constexpr float kStep = 0.03F;
    constexpr Vec2 kOffsets[] = {{-5, 0}, {5, 0}, {0, 4}, {-3, 0}, {3, 3}};
    std::vector<Action*> moves;
    for (int round = 0; round < 3; ++round) {
        for (const Vec2 offset : kOffsets)
            moves.push_back(moveTo(kStep, home + offset));
    }
    // A round ends 3 right of and 3 above home, and without this step the node would stay there.
    moves.push_back(moveTo(kStep, home));
    return sequence(moves);
}

// Goes wide, then tall, twice, and then back to rest: five scalings, so it lasts five times
// `seconds`. At a screen ratio of 1 the sizes are 1.2 by 1 and 1 by 1.2.
Action* jelly(float seconds)
{
    const float rest = fitScale();
    const float bulge = fitScale(1.2F);
    return sequence(repeat(2, sequence(scaleTo(seconds, {bulge, rest}), scaleTo(seconds, {rest, bulge}))),
                    scaleTo(seconds, rest));
}

} // namespace

void ActionEffects::EntryAction(Node* node, float seconds, float wait, EntryEffectKind kind)
{
    const Vec2 home = node->position();
    const Vec2 up{0, My_ScreenSize.height};
    const Vec2 right{My_ScreenSize.width, 0};
    const auto start = [&](Action* effect) { node->run(sequence(delay(wait), effect)); };
    const auto enterFrom = [&](Vec2 outside, IntervalAction* (*ease)(IntervalAction*)) {
        // The node jumps outside at once, before the wait begins, so it is not seen at home until
        // it comes in.
        node->setPosition(outside);
        start(ease(moveTo(seconds, home)));
    };
    const auto leaveTo = [&](Vec2 outside) { start(easeBackIn(moveTo(seconds, outside))); };
    const auto pulseTo = [&](float scale) {
        start(sequence(scaleTo(seconds, fitScale(scale)), scaleTo(seconds, fitScale())));
    };

    switch (kind) {
    case EntryEffectKind::EnterFromAbove:
        return enterFrom(home + up, easeBackOut);
    case EntryEffectKind::EnterFromBelow:
        return enterFrom(home - up, easeBackOut);
    case EntryEffectKind::EnterFromLeft:
        return enterFrom(home - right, easeBackOut);
    case EntryEffectKind::EnterFromRight:
        return enterFrom(home + right, easeBounceOut);
    case EntryEffectKind::LeaveUpward:
        return leaveTo(home + up);
    case EntryEffectKind::LeaveDownward:
        return leaveTo(home - up);
    case EntryEffectKind::LeaveLeft:
        return leaveTo(home - right);
    case EntryEffectKind::LeaveRight:
        return leaveTo(home + right);
    case EntryEffectKind::PulseDown:
        return pulseTo(0.8F);
    case EntryEffectKind::PulseUp:
        return pulseTo(1.05F);
    case EntryEffectKind::Shake:
        // The shake sets absolute positions, and another move still running would pull against it.
        // This also ends a delay that markBusy has put on the node.
        node->stopAllActions();
        return start(shakeAbout(home));
    case EntryEffectKind::Jelly:
        node->run(jelly(seconds));
    }
}
