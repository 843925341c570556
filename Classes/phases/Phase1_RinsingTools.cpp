/*
 * Moves the rinsing tools between their places off screen, at home, in the hand and at the mouth,
 * and fades the froth in and out. The glass and the freshener are brought, lifted and then either
 * returned or drunk from; the towel comes twice, once after each drink. Both drinks end in
 * spitAfterGargling(), which leaves the froth that wipeSpit() takes off again. The caller times
 * the stages, but fillGlass() reports its own end.
 */
#include "Classes/phases/Phase1_RinsingTools.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/phases/Phase1_WashBasin.h"
#include "Classes/screens/HintAnimation.h"

using namespace phase1;

namespace {

// These places are unfitted and go through fit() where they are used; a fitted value here would be
// scaled twice.
constexpr Vec2 kGlassHome{251, 148};
constexpr Vec2 kUnderTap{460, 255};
constexpr Vec2 kTowelHome{137, 406};
constexpr Vec2 kFreshenerHome{265, 242};

void lift(Sprite* tool, Sprite* shadow)
{
    HintAnimation::StopScalingEffect(tool);
    // A show() still waiting from putBack() would bring the shadow back while the tool is in the
    // hand.
    shadow->stopAllActions();
    shadow->setVisible(false);
}

void putBack(Sprite* tool, Sprite* shadow, Vec2 home)
{
    HintAnimation::setScalingEffect(tool);
    tool->run(flyBack(home));
    // Waits as long as flyBack() takes, so the shadow appears when the tool lands.
    shadow->run(sequence(delay(kReturnSeconds), show()));
}

} // namespace

Phase1_RinsingTools::Phase1_RinsingTools(Layer* scene)
{
    glass = createSprite(scene, "phase1_glass-Empty.png", fit(kGlassHome - Vec2{0, 500}), kInHand);
    glassShadow = addShadow(glass, "shadow.png", {glass->contentSize().width / 2, 5}, {0.8F, 0.8F});

    spit = createSprite(scene, "phase1_spit.png", fit(519, 485), 10);
    spit->setScale(0);
    spit->setOpacity(0);

    towel = createSprite(scene, "phase1_towl.png", fit(kTowelHome - Vec2{500, 0}), kInHand);

    freshener =
        createSprite(scene, "phase1_mouth-freshber-1.png", fit(kFreshenerHome - Vec2{0, 500}), kInHand);
    // The position now means the top middle of the picture, which hangs below it.
    freshener->setAnchor({0.5F, 1});
    freshenerShadow = addShadow(freshener, "phase1_mouth-freshber-shadow.png", {63, 65});
}

void Phase1_RinsingTools::bringGlass()
{
    HintAnimation::setScalingEffect(glass);
    glass->run(slideTo(kGlassHome));
}

void Phase1_RinsingTools::liftEmptyGlass()
{
    lift(glass, glassShadow);
    glass->run(scaleTo(1, fitScale(0.8F)));
}

void Phase1_RinsingTools::returnEmptyGlass()
{
    putBack(glass, glassShadow, kGlassHome);
}

void Phase1_RinsingTools::standGlassUnderTap()
{
    glass->setZOrder(Phase1_WashBasin::kInside);
    glass->setPosition(fit(kUnderTap));
}

void Phase1_RinsingTools::fillGlass(std::function<void()> whenFull)
{
    // The callback ends this sequence, so stopping the glass's actions while it fills would lose
    // it and leave touch off.
    glass->run(sequence(delay(0.5F), playFrames(numberedFrames("phase1_glass-Fill_Anim", 1, 6), 0.5F),
                        call(std::move(whenFull))));
}

void Phase1_RinsingTools::liftFullGlass()
{
    stopSmallPulse(glass);
    glass->run(scaleTo(1, fitScale()));
}

void Phase1_RinsingTools::returnFullGlass()
{
    // The slow growth begun by liftFullGlass() may still be running and would fight the pulse over
    // the scale.
    glass->stopAllActions();
    glass->setZOrder(Phase1_WashBasin::kInside);
    glass->run(flyBack(kUnderTap));
    glass->run(smallPulse());
}

void Phase1_RinsingTools::drinkFromGlass()
{
    glass->stopAllActions();
    glass->setScale(fitScale());
    glass->setPosition(fit(516, 424));
    glass->setZOrder(Phase1_WashBasin::kInside);
    glass->run(sequence(playFrames(numberedFrames("phase1_glass-Drink_Anim", 1, 6), 0.5F), fadeOut(0.2F)));
    spitAfterGargling("phase1_spit.png");
}

void Phase1_RinsingTools::spitAfterGargling(const std::string& picture)
{
    playSound("water drink.mp3");
    spit->setPicture(picture);
    // The first gargling leaves the spit at full size, so the second must shrink it before it can
    // grow again.
    spit->setScale(0);
    spit->run(sequence(delay(5.4F), spawn(scaleTo(0.3F, fitScale()), fadeIn(0.3F),
                                          SoundAction::create("water spit.mp3", 0.5F))));
}

void Phase1_RinsingTools::bringTowel()
{
    HintAnimation::setScalingEffect(towel);
    towel->run(slideTo(kTowelHome));
}

void Phase1_RinsingTools::returnTowel()
{
    HintAnimation::setScalingEffect(towel);
    towel->run(flyBack(kTowelHome));
}

bool Phase1_RinsingTools::wipeSpit()
{
    // Takes off 3 at a time until less than 21 is left, then clears the rest: from 255, 79 calls
    // come down to 18 and the 80th returns true.
    const bool gone = spit->opacity() < 21;
    spit->setOpacity(gone ? 0 : spit->opacity() - 3);
    return gone;
}

void Phase1_RinsingTools::putTowelAway()
{
    towel->run(sequence(easeBackIn(moveTo(0.5F, fit(kTowelHome))), moveTo(0.5F, fit(-400, kTowelHome.y))));
}

void Phase1_RinsingTools::bringFreshener()
{
    freshener->run(slideTo(kFreshenerHome));
}

void Phase1_RinsingTools::liftFreshener()
{
    lift(freshener, freshenerShadow);
}

void Phase1_RinsingTools::returnFreshener()
{
    putBack(freshener, freshenerShadow, kFreshenerHome);
}

void Phase1_RinsingTools::drinkFreshener()
{
    freshener->setPosition(fit(430, 536));
    freshener->run(sequence(ImageChange::create("phase1_mouth-freshber-2.png"), delay(2), fadeOut(0.2F)));
    spitAfterGargling("phase1_mouth-freshner-water.png");
}
