/*
 * Runs the scene as a state machine on `step`. A touch on an offered tool finds the row of
 * kErrands for the current step and moves on to its carried step; finger moves then go to that
 * row's move method until the tool reaches its goal. Most goals call pauseAt(), which turns touch
 * off until setTouchOn() offers the next tool. Letting go too early also goes through pauseAt(),
 * but back to the offered step. The tap has no row: touchTap() handles it, and the end of the
 * filling, not a timer, turns touch on again.
 */
#include "Classes/phases/Phase1_ToothBrush_View.h"

using namespace phase1;
using Task = Phase1_Kitten::Task;
using View = Phase1_ToothBrush_View;

// clang-format off
const View::Errand View::kErrands[] = {
    {Step::TakeBrush,       Step::CarryBrush,      &View::takeBrush,       &View::moveBrush,      &View::putBackBrush,       {858, 281}},
    {Step::TakePaste,       Step::CarryPaste,      &View::takePaste,       &View::movePaste,      &View::putBackPaste,       {200, 117}},
    {Step::TakeBasinBrush,  Step::CarryBasinBrush, &View::takeBasinBrush,  &View::moveBasinBrush, &View::putBackBasinBrush,  {506, 342}},
    {Step::TakeZoomedBrush, Step::BrushTeeth,      &View::takeZoomedBrush, &View::brushTeeth,     &View::putBackZoomedBrush, {800, 173}},
    {Step::TakePick,        Step::PickTeeth,       &View::takePick,        &View::pickTeeth,      &View::putBackPick,        {885, 211}},
    {Step::TakeGlass,       Step::CarryGlass,      &View::takeGlass,       &View::moveGlass,      &View::putBackGlass,       {296, 108}},
    {Step::TakeFullGlass,   Step::CarryFullGlass,  &View::takeFullGlass,   &View::moveFullGlass,  &View::putBackFullGlass,   {480, 230}},
    {Step::TakeTowel,       Step::Wipe,            &View::takeTowel,       &View::wipe,           &View::putBackTowel,       {195, 352}},
    {Step::TakeFreshener,   Step::CarryFreshener,  &View::takeFreshener,   &View::moveFreshener,  &View::putBackFreshener,   {329, 94}},
    {Step::TakeTowelAgain,  Step::WipeAgain,       &View::takeTowel,       &View::wipe,           &View::putBackTowel,       {195, 352}},
};
// clang-format on

View::Phase1_ToothBrush_View() : PhaseFrame(1)
{
    addParticleOverlay(this, 1000);
    // The loop variable refers to the pointer itself, so each new ring lands in the mouth layer's
    // array. Order 100 puts the rings above the close-up, which is added at 50.
    for (HintAnimation*& ring : mouthLayer->hint1_1)
        ring = addHintOverlay(this, 100);
    addSettingPanel(1000);

    offer(Step::TakeBrush, brushing.boxBrushes, {868, 281}, 0.2F);
    run(sequence(delay(1.5F), SoundAction::create("TIME TO BRUSH THE TEETH.mp3", 2)));
}

// Touches

const View::Errand* View::errandAt(Step Errand::*stage) const
{
    // Compares `step` with whichever member is asked for, so one search serves both halves of an
    // errand. In TakeBasinBrush, &Errand::offered finds the third row and &Errand::carried finds
    // none. Pauses and tap steps are in no row and give null.
    const Errand* errand = std::ranges::find(kErrands, step, stage);
    return errand == std::end(kErrands) ? nullptr : errand;
}

void View::fingerDown(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    kitten->cheerUp();
    // A duck or a tool uses up the touch. A touch on the tap does not, and still goes on to the
    // curtains.
    if (bathroom.touchDuck(point) || touchTool(point, touch))
        return;
    touchTap(point);
    bathroom.touchCurtains(point);
}

bool View::touchTool(Vec2 point, const Touch& touch)
{
    const Errand* errand = errandAt(&Errand::offered);
    // The offer keeps its list after a tool is taken, so it is asked only in a step that has
    // something on offer. Otherwise the glass under the tap could be picked up again during
    // OpenTap.
    Sprite* tool = errand ? onOffer->take(point) : nullptr;
    if (!tool)
        return false;
    step = errand->carried;
    // Must be set before the take method runs: takeBrush() reads it, and takePaste() replaces it.
    held = tool;
    holdWith(touch);
    heldHasMoved = false;
    TapButtonSound();
    panel->setVisible(false);
    hint->HideHint();
    (this->*errand->take)();
    return true;
}

void View::touchTap(Vec2 point)
{
    if (!basin.tapHandle->hit(point))
        return;
    if (step == Step::OpenTap)
        openTap();
    else if (step == Step::CloseTap)
        closeTap();
}

void View::fingerMoved(const Touch& touch)
{
    // Once a move has reached its goal, `step` is no longer a carried step, so further moves of
    // the same finger find no row and do nothing.
    if (const Errand* errand = errandAt(&Errand::carried); errand && isHoldingFinger(touch))
        (this->*errand->move)(toNodeSpace(touch.location));
}

void View::fingerUp(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    logPoint(point);
    if (const Errand* errand = errandAt(&Errand::carried); errand && isHoldingFinger(touch)) {
        // Goes back to the offered step with touch off for as long as the tool flies, so it can't
        // be caught on the way. A glass dropped in CarryGlass, for instance, leads to TakeGlass,
        // and 0.2 seconds later setTouchOn() only turns touch on, as that step has no case there.
        pauseAt(errand->offered, kReturnSeconds);
        hint->BlinkHint(fit(errand->handAfterwards), kReturnSeconds);
        (this->*errand->putBack)();
        onOffer->renew();
    }
    kitten->startWaiting();
}

// From one step to the next

void View::offer(Step next, std::vector<Sprite*> tools, Vec2 hand, float wait)
{
    // The step changes at once and `wait` holds back only the hand, so a quick child can take the
    // tool before the hint shows.
    step = next;
    onOffer->present(std::move(tools));
    hint->BlinkHint(fit(hand), wait);
}

// Sets the step that setTouchOn() will act on after `seconds`. Choose a time that covers the
// animations just started, because the next tool is offered as soon as it is over. A spell of
// rubbing is cut off here, so that its sound doesn't run on into the pause.
void View::pauseAt(Step next, float seconds)
{
    step = next;
    hint->HideRoundHint();
    rubbing->CHeck_Paint_Sound();
    setTouchEnabled(false);
    scheduleOnce(&View::setTouchOn, seconds);
}

// Called by the timer of pauseAt() and, for GlassFills, by the callback of fillGlass(). The step
// tells which pause has ended and so what comes next.
void View::setTouchOn()
{
    panel->setVisible(true);
    setTouchEnabled(true);
    // The finger that made a drop was lifted unseen, while touch was off; he waits from now, as after a tap.
    kitten->startWaiting();
    // clang-format off
    switch (step) {
    case Step::BrushOverBasin: offerPaste(); break;
    case Step::PasteOnBrush:   offerBasinBrush(); break;
    case Step::CloseUpOpens:   offerZoomedBrush(); break;
    case Step::TeethBrushed:   offerPicks(); break;
    case Step::TeethPicked:    offerGlass(); break;
    // Nothing new is offered: the ring that openTap() asked for already points at the handle.
    case Step::GlassFills:     step = Step::CloseTap; break;
    case Step::TapClosed:      offerFullGlass(); break;
    case Step::Gargles:        offerTowel(Step::TakeTowel, "WOW SO NICE .mp3"); break;
    case Step::Wiped:          offerFreshener(); break;
    case Step::Freshens:       offerTowel(Step::TakeTowelAgain, "VERY GOOD .mp3"); break;
    case Step::Finished:       Finish_Particle(); break;
    default:                   break; // a tool has flown back and is on offer again
    }
    // clang-format on
}

void View::reactToFirstMove(Task task)
{
    // The exchange returns the old value, so the kitten reacts once for each time a tool is taken,
    // not at every move.
    if (!std::exchange(heldHasMoved, true))
        kitten->Task_Animation(task);
}

// A brush goes from the box to the basin

void View::takeBrush()
{
    brushing.chooseBrush(held);
    hint->RoundHint(fit(Phase1_BrushingTools::kOverBasin), 0);
}

void View::moveBrush(Vec2 finger)
{
    carry(held, finger);
    reactToFirstMove(Task::SeeBrush);
    if (!heldTouchesRing())
        return;
    logLine("hieeeee");
    sparkle(hint->ring->position());
    playSound("put sound.mp3");
    playSound("APPLY THE TOOTHE PASTE .mp3");
    brushing.layBrushOverBasin();
    panel->setVisible(true);
    pauseAt(Step::BrushOverBasin, 0.5F);
}

// Paste goes on the brush

void View::offerPaste()
{
    brushing.pulseTube();
    offer(Step::TakePaste, {brushing.restingTube}, {200, 117});
}

void View::takePaste()
{
    brushing.openTube();
    // The tube on offer and the open one are two sprites. From here on the open one follows the
    // finger and is tested against the ring.
    held = brushing.squeezingTube;
    hint->RoundHint(fit(450, 410), 0);
}

void View::movePaste(Vec2 finger)
{
    carry(held, finger);
    reactToFirstMove(Task::SeeTool);
    if (!heldTouchesRing())
        return;
    sparkle(hint->ring->position(), 0.5F);
    playSound("GOOD JOB .mp3");
    playSound("Paste on brush.mp3");
    brushing.squeezeTube();
    pauseAt(Step::PasteOnBrush, 0.5F);
}

// The brush goes to the mouth, and the close-up opens

void View::offerBasinBrush()
{
    brushing.markTubeUsed();
    brushing.basinBrush->run(smallPulse());
    offer(Step::TakeBasinBrush, {brushing.basinBrush}, {516, 350});
}

void View::takeBasinBrush()
{
    stopSmallPulse(held);
    hint->RoundHint(fit(526, 491), 0);
}

void View::moveBasinBrush(Vec2 finger)
{
    carry(held, finger, 20);
    reactToFirstMove(Task::SeeTool);
    if (!heldTouchesRing())
        return;
    sparkle(hint->ring->position());
    playSound("put sound.mp3");
    // The close-up has a brush of its own, which offerZoomedBrush() gives the look chosen at the
    // box.
    held->setVisible(false);
    mouthLayer->open();
    pauseAt(Step::CloseUpOpens, 1);
}

void View::putBackBasinBrush()
{
    // Both actions can run together, as one changes the scale and the other the position.
    held->run(smallPulse());
    held->run(flyBack(Phase1_BrushingTools::kOverBasin));
}

// The teeth are brushed until foam covers them

void View::offerZoomedBrush()
{
    mouthLayer->bringBrush(brushing.chosenLook());
    offer(Step::TakeZoomedBrush, {mouthLayer->brush}, {800, 173}, 0.5F);
}

void View::takeZoomedBrush()
{
    mouthLayer->liftBrush();
    hint->TwoWayHintAnimation(0, fit(308, 300), fit(727, 300));
}

void View::brushTeeth(Vec2 finger)
{
    // Not done with carry(), which would also give the brush the drawing order kInHand.
    held->setPosition(finger + Vec2{0, 50});
    // Asked for at each move over the teeth, but dropped while a spell is going on. When the
    // finger rests, the sound ends within 1.07 seconds.
    if (mouthLayer->isBrushOnTeeth())
        rubbing->rub("teeth brush.mp3", 1.07F, mouthLayer->bubbles);
    if (mouthLayer->lather())
        hint->HideHint();
    if (!mouthLayer->isFullOfFoam())
        return;
    mouthLayer->finishBrushing();
    sparkle(fit(503, 386), 1.5F);
    panel->setVisible(true);
    pauseAt(Step::TeethBrushed, 1.5F);
}

// What is left between them is picked out

void View::offerPicks()
{
    playSound("USE THE TOOTH PICK TO CLEAN THE TEETH .mp3");
    mouthLayer->bringPicks();
    offer(Step::TakePick, mouthLayer->picks, {885, 211}, 0.5F);
}

void View::pickTeeth(Vec2 finger)
{
    held->setPosition(finger + fit(20, 50));
    // The call does the picking as well as the test, so it has to be made at every move.
    if (!mouthLayer->pickDirt())
        return;
    mouthLayer->finishPicking();
    pauseAt(Step::TeethPicked, 2.5F);
}

// The glass is filled at the tap

void View::offerGlass()
{
    mouthLayer->close();
    // Changed while the close-up goes, so the kitten has clean teeth when his face is seen again.
    kitten->showCleanTeeth();
    playSound("TIME TO DO THE GARGLING .mp3");
    rinsing.bringGlass();
    offer(Step::TakeGlass, {rinsing.glass}, {296, 108}, 0.5F);
}

void View::takeGlass()
{
    rinsing.liftEmptyGlass();
    hint->RoundHint(fit(465, 250), 0);
}

void View::moveGlass(Vec2 finger)
{
    carry(held, finger);
    reactToFirstMove(Task::SeeTool);
    if (!heldCoversRing())
        return;
    // The tap must be touched next, so pauseAt() is not used and the old ring is hidden by hand
    // below. OpenTap has no errand, so lifting the finger now leaves the glass where it stands.
    step = Step::OpenTap; // touch stays on
    sparkle(fit(530, 185));
    playSound("put sound.mp3");
    rinsing.standGlassUnderTap();
    panel->setVisible(true);
    hint->HideRoundHint();
    hint->RoundHint(fit(560, 280), 0.2F);
}

void View::openTap()
{
    step = Step::GlassFills;
    // Keeps the tap from being closed before the glass is full. No timer is set: only the callback
    // given to fillGlass() ends this step.
    setTouchEnabled(false);
    basin.openTap();
    rinsing.fillGlass([this] { setTouchOn(); });
    hint->HideRoundHint();
    hint->RoundHint(fit(560, 270), 3.5F);
}

void View::closeTap()
{
    basin.closeTap();
    kitten->Task_Animation(Task::TapClosed);
    pauseAt(Step::TapClosed, 0.5F);
}

// The kitten gargles

void View::offerFullGlass()
{
    rinsing.glass->run(smallPulse());
    offer(Step::TakeFullGlass, {rinsing.glass}, {480, 230});
}

void View::takeFullGlass()
{
    rinsing.liftFullGlass();
    hint->RoundHint(fit(519, 480), 0);
}

void View::moveFullGlass(Vec2 finger)
{
    carry(held, finger);
    if (!heldCoversRing())
        return;
    kitten->Task_Animation(Task::Gargle);
    rinsing.drinkFromGlass();
    sparkle(rinsing.spit->position(), 5.5F);
    panel->setVisible(true);
    // The froth is fully there after 5.4 + 0.3 = 5.7 seconds. Touch must stay off longer than
    // that, or wipeSpit() would lower an opacity that is still being raised.
    pauseAt(Step::Gargles, 6.5F);
}

// His mouth is wiped, after the water and again after the freshener

void View::offerTowel(Step next, const std::string& praise)
{
    playSound(praise);
    rinsing.bringTowel();
    // `next` is all that tells the two wipings apart: both rows of kErrands use the same methods,
    // and wipe() looks at the step to see where to go.
    offer(next, {rinsing.towel}, {195, 352}, 0.5F);
}

void View::takeTowel()
{
    HintAnimation::StopScalingEffect(held);
    hint->TwoWayHintAnimation(0.1F, fit(390, 415), fit(652, 415));
}

void View::wipe(Vec2 finger)
{
    carry(held, finger);
    reactToFirstMove(Task::SeeTowel);
    if (!held->hit(rinsing.spit->position()))
        return;
    hint->HideHint();
    rubbing->rub("Glass Cleaning towel.mp3", 1);
    if (!rinsing.wipeSpit())
        return;
    sparkle(rinsing.spit->position());
    rinsing.putTowelAway();
    // Read before pauseAt() changes the step. After Wipe the panel stays hidden until setTouchOn()
    // and the freshener follows; after WipeAgain it shows at once and the scene finishes.
    panel->setVisible(step == Step::WipeAgain);
    pauseAt(step == Step::WipeAgain ? Step::Finished : Step::Wiped, 1);
}

// The mouth freshener

void View::offerFreshener()
{
    playSound("USE THE MOUTH FRESHNER .mp3");
    // bringFreshener() only slides it in, unlike bringGlass() and bringTowel(), so the swelling is
    // started here.
    hint->setScalingEffect(rinsing.freshener, 0.6F);
    rinsing.bringFreshener();
    offer(Step::TakeFreshener, {rinsing.freshener}, {329, 94}, 0.5F);
}

void View::takeFreshener()
{
    rinsing.liftFreshener();
    hint->RoundHint(fit(520, 480), 0);
}

void View::moveFreshener(Vec2 finger)
{
    // Held higher than the other tools because its anchor is at the top and the picture hangs down
    // towards the finger.
    carry(held, finger, 150);
    reactToFirstMove(Task::SeeTool);
    if (!heldCoversRing())
        return;
    kitten->Task_Animation(Task::Freshen);
    rinsing.drinkFreshener();
    sparkle(rinsing.spit->position(), 5.5F);
    // Just longer than the 5.7 seconds that the froth takes to appear.
    pauseAt(Step::Freshens, 5.8F);
}

void View::Finish_Particle()
{
    // The step stays at Finished, which has no errand, so no tool can be taken after this.
    kitten->Task_Animation(Task::Finished);
    playSound("FEELING FRESH NOW .mp3");
    celebrate(0.5F, 1.5F);
}
