#pragma once

#include "Classes/foundation/SharedState.h"

// What the tools of the tooth-brushing scene have in common.
namespace phase1 {

// The drawing order of a tool in the child's hand.
constexpr int kInHand = 25;
// How long a tool that was let go takes to fly back.
constexpr float kReturnSeconds = 0.2F;

// Tools ride above the finger, where the child can see them.
inline void carry(Sprite* tool, Vec2 finger, float lift = 80)
{
    tool->setZOrder(kInHand);
    tool->setPosition(finger + Vec2{0, lift});
}

inline Action* flyBack(Vec2 home)
{
    return moveTo(kReturnSeconds, fit(home));
}

inline Action* slideTo(Vec2 position)
{
    return easeBackOut(moveTo(0.5F, fit(position)));
}

// The pulse of a tool that is shown at 0.8 of its size.
inline Action* smallPulse()
{
    return forever(scaleTo(0.3F, fit(0.9, 0.9)), scaleTo(0.3F, fit(0.8, 0.8)));
}

inline void stopSmallPulse(Sprite* tool)
{
    tool->stopAllActions();
    tool->setScale(fit(0.8, 0.8));
}

// The pictures of one tooth brush.
struct BrushLook {
    const char* inBox;
    const char* resting;
    const char* brushing;
};

} // namespace phase1
