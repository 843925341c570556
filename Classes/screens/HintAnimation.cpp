/*
 * Drives one hand and one ring, both made at the start and reused for every hint, and makes other
 * nodes pulse. Each hand hint begins with restartHand, which stops the previous one, and then sets
 * up its own visibility and opacity.
 */
#include "Classes/screens/HintAnimation.h"

#include "Classes/foundation/Builders.h"

namespace {

// Tags the waiting action, so that it can be called off without touching the node's other actions.
constexpr int kPulseWait = 1;

void putAway(Sprite* pointer)
{
    // Stopped first, or a running blink would fade the pointer in again.
    pointer->stopAllActions();
    pointer->setPosition(10000, 100000);
    pointer->setOpacity(0);
}

Action* pulse()
{
    return forever(scaleTo(0.3F, fit(1.1, 1.1)), scaleTo(0.3F, fit(1, 1)));
}

} // namespace

HintAnimation::HintAnimation()
{
    hand = createPointer("Common_Indication_Hand.png");
    ring = createPointer("Indication2.png");
}

Sprite* HintAnimation::createPointer(const std::string& file)
{
    Sprite* pointer = createSprite(this, file, 1000000, 1000000);
    pointer->setOpacity(0);
    return pointer;
}

void HintAnimation::restartHand(Vec2 position)
{
    hand->stopAllActions();
    hand->setPosition(position);
    hand->setScale(fitScale()); // a delayed blink that was cut short left it at 0
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats,
                                        float moveSeconds)
{
    const Vec2 beside = fit(50, 0);
    restartHand(from + beside);
    // The hand is hidden while it jumps back, so that only the forward slide is seen.
    hand->run(sequence(delay(wait), show(), fadeIn(0),
                       repeat(repeats, sequence(moveTo(moveSeconds, to + beside), hide(),
                                                place(from + beside), delay(0.2F), show()))));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats,
                                        float moveSeconds)
{
    restartHand(from);
    // A one-way hint may have been cut short while the hand was hidden.
    hand->setVisible(true);
    hand->run(sequence(delay(wait), fadeIn(0),
                       repeat(repeats, sequence(moveTo(moveSeconds, to), moveTo(moveSeconds, from)))));
}

void HintAnimation::BlinkHint(Vec2 position)
{
    restartHand(position);
    hand->setVisible(true);
    hand->run(forever(fadeIn(0.5F), delay(0.5F), fadeOut(0.3F), delay(0.2F)));
}

void HintAnimation::BlinkHint(Vec2 position, float wait)
{
    BlinkHint(position);
    // The blink already runs, unseen at scale 0. Its round lasts 1.5 seconds, so after a wait of 2
    // the hand appears 0.5 into the second round, fully opaque.
    hand->setScale(0);
    hand->run(sequence(delay(wait), scaleTo(0, fit(1, 1))));
}

void HintAnimation::HideHint()
{
    putAway(hand);
}

void HintAnimation::RoundHint(Vec2 position, float wait)
{
    ring->setScale(0);
    ring->stopAllActions();
    ring->setZOrder(100000);
    // The pulse below starts at once; the wait holds back only the opacity, which is 0 on a new
    // ring or one put away.
    ring->run(sequence(delay(wait), fadeTo(0.01F, 255), scaleTo(0, fitScale(0.8F))));
    ring->setVisible(true);
    ring->setPosition(position);
    ring->run(
        forever(scaleTo(0.5F, fitScale(0.3F)), delay(0.01F), scaleTo(0.5F, fitScale(0.8F)), delay(0.01F)));
}

void HintAnimation::HideRoundHint()
{
    putAway(ring);
}

void HintAnimation::setScalingEffect(Node* node)
{
    StopScalingEffect(node);
    node->run(pulse());
}

// The wait runs on the node itself, so whatever stops the node's actions, as taking a tool does, calls off a
// pulse that has not begun yet.
void HintAnimation::setScalingEffect(Node* node, float wait)
{
    // scale_start pulses whatever toPulse_ holds by then, so an older wait left running would set
    // off the new node too early.
    if (toPulse_)
        toPulse_->stopActionByTag(kPulseWait);
    toPulse_ = node;
    StopScalingEffect(node);
    node->run(sequence(delay(wait), call([this] { scale_start(); })), kPulseWait);
}

void HintAnimation::scale_start()
{
    toPulse_->run(pulse());
}

void HintAnimation::StopScalingEffect(Node* node)
{
    // Stops everything the node is doing, not just the pulse.
    node->stopAllActions();
    node->setScale(fit(1, 1));
}
