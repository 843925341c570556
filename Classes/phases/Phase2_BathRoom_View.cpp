/*
 * Turns finger input into the steps of the bath. A touch picks up one thing, its moves work on the
 * fur, and lifting the finger or finishing the job sends it back. `held` chooses the handler in
 * fingerMoved and letGo, while `kittenState` decides whether the shower or the kitten can be
 * taken. A tool's close callback runs when it lands and restores touch, panel and hints. Once both
 * foams are finished and rinsed off, the kitten becomes Rinsed and the shelf changes over to towel
 * and dryer.
 */
#include "Classes/phases/Phase2_BathRoom_View.h"

#include "Classes/foundation/ActionEffects.h"

using Task = Phase2_Kitten::Task;
using View = Phase2_BathRoom_View;

namespace {

constexpr int kFullFoam = 255;
constexpr float kIndicationInterval = 1.5F;
constexpr Vec2 kBellyBurst{490, 360};
// Where the hint hand stands for its fingertip to rest on a shelf tool.
constexpr Vec2 kHandOnTool{35, -45};
// The counts of wiped drops that finish the towel.
constexpr int kWipesOnHair = 100;
constexpr int kWipesOnBody = 15;

// Thickens one of the patches; true if all of them are full now.
bool lather(Sprite* patch, int amount, const std::vector<Sprite*>& patches)
{
    // The jump from 230 makes a patch end at exactly 255, the value all_of looks for. Adding 10 at
    // a time, a clear patch is at 230 after 23 calls and full at the 24th; adding 2, it is full at
    // the 116th.
    patch->setOpacity(patch->opacity() < 230 ? patch->opacity() + amount : kFullFoam);
    return std::ranges::all_of(patches, [](const Sprite* each) { return each->opacity() == kFullFoam; });
}

} // namespace

View::Phase2_BathRoom_View() : PhaseFrame(2)
{
    addParticleOverlay(this, 1000);
    addSettingPanel(1000);
    schedule(&View::SoapShampoo_Indication, kIndicationInterval, kForever, 2);
    run(sequence(delay(1), coinFlip() ? SoundAction::create("AW IT'S A BATH TIME.mp3", 2)
                                      : SoundAction::create("IT'S BATH TIME NOW .mp3", 1.8F)));
}

// Touches. One thing is held at a time.

void View::fingerDown(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    // This comes before the early return, so a touch on the clothes cheers him up too. fingerUp
    // starts the waiting again.
    kitten->cheerUp();
    if (scenery.touchClothes(point))
        return;
    // The carpet shakes only while the kitten is still in the tub. Unlike a swing of the clothes,
    // it doesn't use up the touch, which goes on to pickUpAt.
    if (kittenState < KittenState::Carried)
        scenery.touchCarpet(point);
    if (held == Held::Nothing) {
        holdWith(touch);
        pickUpAt(point);
    }
}

// The first match wins where areas overlap. The shower is open only before the full rinse, and the
// kitten only while Rinsed, the state dropKitten restores when he is let go on the way.
void View::pickUpAt(Vec2 point)
{
    if (!fullRinse() && shower.hit(point))
        takeShower(point);
    else if (shelf.soap.canBeTakenAt(point))
        SoapAction();
    else if (shelf.shampoo.canBeTakenAt(point))
        ShampooAction();
    else if (shelf.towel.canBeTakenAt(point))
        TowelAction();
    else if (shelf.dryer.canBeTakenAt(point))
        DryerAction();
    else if (kittenState == KittenState::Rinsed && kitten->figure->hit(point))
        liftKitten();
}

void View::fingerMoved(const Touch& touch)
{
    // A second finger can't drag what the first one holds. Once a tool is finished `held` is
    // Nothing, so the rest of the same stroke has no effect.
    if (!isHoldingFinger(touch))
        return;
    const Vec2 finger = toNodeSpace(touch.location);
    // clang-format off
    switch (held) {
    case Held::Nothing: break;
    case Held::Soap:    moveSoap(finger); break;
    case Held::Shampoo: moveShampoo(finger); break;
    case Held::Shower:  shower.carry(finger); break;
    case Held::Kitten:  carryKitten(finger); break;
    case Held::Towel:   moveTowel(finger); break;
    case Held::Dryer:   moveDryer(finger); break;
    }
    // clang-format on
}

void View::fingerUp(const Touch& touch)
{
    kitten->startWaiting();
    if (isHoldingFinger(touch))
        letGo();
    logPoint(toNodeSpace(touch.location));
}

// Letting go keeps the progress made: foam, towelCount and wetness aren't touched, so the next
// grab carries on from there.
void View::letGo()
{
    // clang-format off
    switch (held) {
    case Held::Nothing: break;
    case Held::Soap:    releaseTool(shelf.soap, &View::Soap_Close_Animation); break;
    case Held::Shampoo: releaseTool(shelf.shampoo, &View::Shampoo_Close_Animation); break;
    case Held::Shower:  releaseShower(); break;
    case Held::Kitten:  dropKitten(); break;
    case Held::Towel:   releaseTool(shelf.towel, &View::Towel_Close_Animation); break;
    case Held::Dryer:   releaseTool(shelf.dryer, &View::Dryer_Close_Animation); break;
    }
    // clang-format on
}

// What the tools have in common

void View::grab(Held what)
{
    held = what;
    TapButtonSound();
    hint->HideHint();
    // toolLanded, releaseShower and putKittenDown bring the panel back; a new way of letting go
    // has to do the same.
    panel->setVisible(false);
}

void View::takeTool(Held what, const Phase2_Tool& tool, Vec2 strokeFrom, Vec2 strokeTo)
{
    // grab hides the current hint, so it must run before the stroke hint starts. The pulsing
    // stopped here is resumed by toolLanded if the job is unfinished.
    grab(what);
    unschedule(&View::SoapShampoo_Indication);
    hint->TwoWayHintAnimation(0, strokeFrom, strokeTo);
    tool.take();
}

void View::releaseTool(const Phase2_Tool& tool, Callback close)
{
    hint->HideHint();
    sendBack(tool, 0.2F, close);
}

void View::completeTool(Phase2_Tool& tool, Vec2 burst, Callback close)
{
    // Set before the flight, because the close callback reads it on landing to tell a finished
    // tool from one that was only let go.
    tool.done = true;
    sparkle(fit(burst));
    sendBack(tool, 0.5F, close);
}

// Nothing can be picked up until the tool has landed.
void View::sendBack(const Phase2_Tool& tool, float seconds, Callback close)
{
    // Clearing `held` at once stops further moves from carrying the flying tool. Touch returns
    // only through toolLanded, so a callback passed here has to reach it.
    held = Held::Nothing;
    setTouchEnabled(false);
    tool.flyBack(seconds, [this, close] { (this->*close)(); });
}

void View::toolLanded(const Phase2_Tool& tool)
{
    set_touchon();
    panel->setVisible(true);
    // Besides stopping the sound, this cancels the rub timer, which could otherwise cut off the
    // next tool's sound.
    Check_Soap_Sound();
    if (!tool.done)
        startIndicating();
}

void View::startRubbing(const std::string& sound, float seconds)
{
    // Moves come faster than the sound lasts. The flag lets it play for `seconds`, then
    // Check_Soap_Sound clears it and a continuing stroke starts the sound again.
    if (rubbing)
        return;
    rubbing = true;
    rubSoundId = playSound(sound);
    scheduleOnce(&View::Check_Soap_Sound, seconds);
}

// Silences whichever tool is sounding, not just the soap.
void View::Check_Soap_Sound()
{
    rubbing = false;
    audio().stopEffect(rubSoundId);
    unschedule(&View::Check_Soap_Sound);
}

void View::startIndicating()
{
    // A running timer is left alone, so repeated calls add no extra pulse. Otherwise the direct
    // call gives the first pulse at once, not after 1.5 seconds.
    if (isScheduled(&View::SoapShampoo_Indication))
        return;
    SoapShampoo_Indication();
    schedule(&View::SoapShampoo_Indication, kIndicationInterval);
}

void View::SoapShampoo_Indication()
{
    const Phase2_Tool& one = fullRinse() ? shelf.towel : shelf.soap;
    const Phase2_Tool& other = fullRinse() ? shelf.dryer : shelf.shampoo;
    const Phase2_Tool& either = coinFlip() ? one : other;
    // `due` overrules the coin: with the soap done and the shampoo not, the shampoo is the one
    // that pulses.
    const Phase2_Tool* due = washingToolDue();
    ActionEffects::EntryAction((due ? *due : either).onShelf, 0.5F, EntryEffectKind::PulseUp);
}

// Once one washing tool has done its work, the other is the one to point at; otherwise none.
const Phase2_Tool* View::washingToolDue() const
{
    if (fullRinse() || shelf.soap.done == shelf.shampoo.done)
        return nullptr;
    return shelf.soap.done ? &shelf.shampoo : &shelf.soap;
}

// Soap and shampoo

void View::SoapAction()
{
    takeTool(Held::Soap, shelf.soap, fit(528, 272), fit(520, 400));
    // Only the bar disappears; the dish is made of other sprites and stays on the shelf.
    shelf.soapBar->setOpacity(0);
    shelf.soapBubbles->restart();
    kitten->Task_Animation(Task::SeeLather);
}

void View::moveSoap(Vec2 finger)
{
    shelf.soap.carry(finger);
    if (shelf.soap.covers(fur.bodyCarrier))
        startRubbing("soap rub.mp3", 1);
    for (Sprite* patch : fur.soapFoam) {
        if (!shelf.soap.covers(patch) || patch->opacity() == kFullFoam)
            continue;
        hint->HideHint();
        if (isFirst(Once::SoapVoice))
            playSound("YOU WILL LOVE THIS SOAP.mp3");
        if (lather(patch, 10, fur.soapFoam) && !shelf.soap.done) {
            Check_Soap_Sound();
            completeTool(shelf.soap, {482, 380}, &View::Soap_Close_Animation);
        }
    }
}

void View::Soap_Close_Animation()
{
    shelf.soapBar->setOpacity(Phase2_Tool::kUsable);
    shelf.soapBubbles->stop();
    toolLanded(shelf.soap);
    // This runs after unfinished tries too, so `done` is tested first; otherwise isFirst would use
    // up the event too early.
    if (shelf.soap.done && isFirst(Once::ShowerHintAfterSoap))
        askForShower({609, 640});
}

void View::ShampooAction()
{
    takeTool(Held::Shampoo, shelf.shampoo, fit(453, 567), fit(580, 567));
    shelf.shampoo.onShelf->setOpacity(0);
    if (isFirst(Once::ShampooVoice))
        playSound("SHAMPOO TIME .mp3");
    kitten->Task_Animation(Task::SeeLather);
}

void View::moveShampoo(Vec2 finger)
{
    shelf.shampoo.carry(finger);
    if (shelf.shampoo.covers(fur.hairCarrier))
        startRubbing("shampoo rub.mp3", 1);
    for (Sprite* patch : fur.shampooFoam) {
        if (!shelf.shampoo.covers(patch))
            continue;
        hint->HideHint();
        // Full patches aren't skipped here as they are for soap. If patch 0 fills while patch 1 is
        // already full and also covered, lather returns true for both in one move, and the `done`
        // test keeps the tool from finishing twice.
        if (lather(patch, 2, fur.shampooFoam) && !shelf.shampoo.done) {
            if (!shelf.soap.done)
                kitten->Task_Animation(Task::Clap);
            Check_Soap_Sound();
            completeTool(shelf.shampoo, {491, 571}, &View::Shampoo_Close_Animation);
        }
    }
}

void View::Shampoo_Close_Animation()
{
    shelf.shampoo.onShelf->setOpacity(Phase2_Tool::kUsable);
    toolLanded(shelf.shampoo);
    if (shelf.shampoo.done && isFirst(Once::ShowerHintAfterShampoo))
        askForShower({590, 640});
}

void View::askForShower(Vec2 hand)
{
    hint->BlinkHint(fit(hand));
    run(SoundAction::create("YOU NEED TO TAKE THE SHOWER.mp3", 2));
}

// The shower

void View::takeShower(Vec2 finger)
{
    grab(Held::Shower);
    kitten->Task_Animation(Task::SeeShower);
    shower.take(finger);
    // Rinsing follows this timer, five ticks a second, wherever the head is held.
    schedule(&View::Shower_Action, 0.2F);
}

void View::Shower_Action()
{
    // Patches start at opacity 0, so without any soap the voice comes on the very first tick.
    const bool bellyIsClear = fur.soapFoam[1]->opacity() == 0 && fur.soapFoam[3]->opacity() == 0;
    if (bellyIsClear && isFirst(Once::ShowerVoice))
        playSound("AW COOL SHOWER .mp3");
    fur.rinse();
    if (!fur.isFreeOfFoam())
        return;
    // Being free of foam isn't enough, as a kitten who was never lathered is too. With neither
    // tool done no branch is taken, and the water runs until the finger lifts.
    if (shelf.soap.done && shelf.shampoo.done)
        rinsedFully();
    else if (shelf.soap.done && isFirst(Once::SoapRinsed))
        rinsedOneFoam(kBellyBurst);
    else if (shelf.shampoo.done && isFirst(Once::ShampooRinsed))
        rinsedOneFoam({496, 570});
}

// The water stops, but the head stays in the child's hand; the hand and the shelf lead on to the other tool.
void View::rinsedOneFoam(Vec2 burst)
{
    sparkle(fit(burst));
    // Goes from 0 to 30, a first trace of wetness. It happens at most once, since the second
    // finished tool leads to rinsedFully, which sets 255.
    fur.wetFur->setOpacity(fur.wetFur->opacity() + 30);
    shower.stopWater();
    unschedule(&View::Shower_Action);
    if (const Phase2_Tool* next = washingToolDue()) {
        hint->BlinkHint(next->onShelf->position() + fit(kHandOnTool));
        startIndicating();
    }
}

void View::rinsedFully()
{
    // Leaving InBath closes the shower in pickUpAt and turns the shelf's hints to towel and dryer.
    // releaseShower below also ends the timer, so this step runs once.
    kittenState = KittenState::Rinsed;
    pointToCarpet(0);
    playSound("TIME TO WIPE THE BODY .mp3");
    releaseShower();
    shelf.turnToDrying();
    fur.wetFur->setOpacity(255);
    sparkle(fit(kBellyBurst));
}

void View::releaseShower()
{
    held = Held::Nothing;
    panel->setVisible(true);
    shower.hangUp();
    unschedule(&View::Shower_Action);
}

// Out of the tub

void View::pointToCarpet(float wait)
{
    hint->OneWayHintAnimation(wait, fit(494, 375), fit(113, 208));
}

void View::liftKitten()
{
    grab(Held::Kitten);
    hint->RoundHint(fit(170, 202), 0);
    kittenState = KittenState::Carried;
    kitten->lift();
    if (isFirst(Once::TickleVoice))
        playSound("YOU FEELING TICKLISH .mp3");
}

void View::carryKitten(Vec2 finger)
{
    kitten->carry(finger);
    const Vec2 low = fit(160, 140);
    const Vec2 high = fit(250, 240);
    // He is put down as soon as the finger moves inside this box, without being let go. The edges
    // don't count: before scaling, x 161 is inside and x 160 is not.
    if (finger.x <= low.x || finger.x >= high.x || finger.y <= low.y || finger.y >= high.y)
        return;
    putKittenDown(KittenState::OnCarpet);
    playSound("character put.mp3");
    // carry has just placed him at the finger, so this has to come after it to put him on his
    // fixed spot.
    kitten->standOnCarpet();
    scenery.showShadow();
    startIndicating();
}

void View::dropKitten()
{
    // Rinsed lets him be picked up again. Touch stays off until he is back in the tub, so he can't
    // be grabbed halfway.
    putKittenDown(KittenState::Rinsed);
    setTouchEnabled(false);
    kitten->slideBackToTub([this] { set_touchon(); });
    pointToCarpet(0.2F);
}

void View::putKittenDown(KittenState where)
{
    held = Held::Nothing;
    kittenState = where;
    hint->HideRoundHint();
    panel->setVisible(true);
}

// Towel and dryer

void View::takeDryingTool(Held what, const Phase2_Tool& tool)
{
    // The hint's stroke is laid out from the figure's current x, so it falls on him wherever he
    // stands.
    const Vec2 kittenX{kitten->figure->x(), 0};
    takeTool(what, tool, kittenX + fit(20, 635), kittenX + fit(20, 210));
    tool.onShelf->setOpacity(0);
    kitten->Task_Animation(Task::SeeDryingTool);
}

void View::TowelAction()
{
    takeDryingTool(Held::Towel, shelf.towel);
}

// The hair keeps dripping and counts at every stroke, so wiping it always finishes the towel.
void View::moveTowel(Vec2 finger)
{
    shelf.towel.carry(finger);
    if (shelf.towel.covers(fur.bodyCarrier) || shelf.towel.covers(fur.hairCarrier))
        startRubbing("towel.mp3", 0.7F);
    for (const Sprite* drop : fur.hairDrops) {
        // towelCount adds up hair and body together. Hiding all the hair drops makes wipes false
        // for the rest of the loop, so the towel finishes only once.
        if (wipes(drop) && towelCount >= kWipesOnHair) {
            for (Sprite* each : fur.hairDrops)
                each->setVisible(false);
            completeDryingTool(shelf.towel, &View::Towel_Close_Animation);
        }
    }
    for (Sprite* drop : fur.bodyDrops) {
        if (!wipes(drop))
            continue;
        drop->setVisible(false);
        // There are twelve body drops, so reaching 15 also takes strokes on the hair. If one of
        // those carries the count past 15, only the hair can finish the towel, from 100 on.
        if (towelCount == kWipesOnBody) {
            Check_Soap_Sound();
            completeDryingTool(shelf.towel, &View::Towel_Close_Animation);
        }
    }
}

// Counts the drop if the towel is on it.
bool View::wipes(const Sprite* drop)
{
    // Hidden drops don't count. moveTowel hides a body drop once it is wiped, so it counts once,
    // while a hair drop counts at every move over it.
    if (!drop->isVisible() || !shelf.towel.covers(drop))
        return false;
    hint->HideHint();
    logLine("%d", ++towelCount);
    return true;
}

void View::Towel_Close_Animation()
{
    dryingToolLanded(shelf.towel);
}

void View::DryerAction()
{
    takeDryingTool(Held::Dryer, shelf.dryer);
    if (isFirst(Once::DryerVoice))
        playSound("use the dryer.mp3");
    shelf.dryerAir->setVisible(true);
    // Kept in the id the rubbing sounds use, so that Check_Soap_Sound ends the loop on landing.
    rubSoundId = loopSound("blower.mp3");
}

void View::moveDryer(Vec2 finger)
{
    Sprite* dryer = shelf.dryer.inHand;
    if (finger.y < 585 * ScreenRatioY()) // any higher, and the end of its cord would show
        shelf.dryer.carry(finger);
    else
        dryer->setX(finger.x);
    // The air picture's position decides, not the finger. It is a child of the dryer, hence the
    // conversion from the dryer's space.
    if (!kitten->figure->hit(dryer->toWorldSpace(shelf.dryerAir->position())))
        return;
    hint->HideHint();
    const int wetness = fur.wetFur->opacity();
    // Each move takes off 10, and from 15 down the rest goes at once: from 255, 24 moves leave 15
    // and the 25th gives 0. Holding the dryer still dries nothing.
    fur.wetFur->setOpacity(wetness > 15 ? wetness - 10 : 0);
    if (fur.wetFur->opacity() == 0)
        completeDryingTool(shelf.dryer, &View::Dryer_Close_Animation);
}

void View::Dryer_Close_Animation()
{
    shelf.dryerAir->setVisible(false);
    dryingToolLanded(shelf.dryer);
}

// The shelf stays empty until the tool has flown back, and dims as it lands, so it is never seen twice.
void View::completeDryingTool(Phase2_Tool& tool, Callback close)
{
    kitten->Task_Animation(Task::Clap);
    completeTool(tool, {108, 434}, close);
}

void View::dryingToolLanded(const Phase2_Tool& tool)
{
    tool.onShelf->setOpacity(tool.done ? Phase2_Tool::kDimmed : Phase2_Tool::kUsable);
    toolLanded(tool);
    // Towel and dryer may come in either order; the landing that finds both done starts the
    // ending.
    if (shelf.towel.done && shelf.dryer.done)
        scheduleOnce(&View::Finish_Particle, 0.5F);
}

void View::Finish_Particle()
{
    playSound("HOPE YOU ENJOYED THE BATH TIME .mp3");
    celebrate(0, 1.5F);
}
