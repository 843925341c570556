/*
 * Moves a shower head and its water as one pair, the spray kept at a fixed offset from the head.
 * Taking it starts the looped sound and the particles, carrying places both sprites anew, and
 * hanging up cuts the water before the two glide home side by side. take() keeps the id of the
 * sound it starts, which stopWater() needs to silence it.
 */
#include "Classes/phases/Phase2_Shower.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"

namespace {

constexpr Vec2 kHome{581, 709};
constexpr Vec2 kFromFinger{20, -50};
constexpr Vec2 kSprayFromHead{-36, -30};
constexpr int kHanging = 20;
constexpr int kInHand = 50;

} // namespace

Phase2_Shower::Phase2_Shower(Layer* scene)
    : head(createSprite(scene, "Ph2_useShower.png", fit(kHome), kHanging)),
      spray(createParticles(scene, "phase2_shower.plist", fit(kHome + kSprayFromHead), 10000))
{
    head->setAnchor({0.91F, 0.05F});
    spray->setScale(fit(1, 1));
    spray->stop();
}

void Phase2_Shower::take(Vec2 finger)
{
    // It may be caught on its way home.
    head->stopAllActions();
    // The spray flies home by an action of its own, which would otherwise pull it away from the
    // head in the hand.
    spray->stopAllActions();
    soundId = loopSound("shower.mp3");
    spray->restart();
    head->setZOrder(kInHand);
    placeAt(finger + fit(kFromFinger));
}

void Phase2_Shower::carry(Vec2 finger)
{
    const Vec2 wanted = finger + fit(kFromFinger);
    const bool aboveFloor = finger.y > 140 * ScreenRatioY();
    // With the finger at 140 or lower the head slides sideways but keeps the height it last had.
    placeAt({wanted.x, aboveFloor ? wanted.y : head->y()});
}

void Phase2_Shower::placeAt(Vec2 position)
{
    head->setPosition(position);
    spray->setPosition(position + fit(kSprayFromHead));
}

void Phase2_Shower::stopWater()
{
    spray->stop();
    audio().stopEffect(soundId);
}

void Phase2_Shower::hangUp()
{
    stopWater();
    // The hanging order comes back on arrival, so the head stays in front while it flies.
    head->run(sequence(moveTo(0.3F, fit(kHome)), ZorderChange::create(kHanging)));
    spray->run(moveTo(0.3F, fit(kHome + kSprayFromHead)));
}
