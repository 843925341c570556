/*
 * Runs the packing as a chain of steps, of which HintApply() arms one at a time. A touch on the
 * armed thing clears the step, and the next one is armed by the action that ends the movement or,
 * once the bag is open, at once. Steps with carrying are described by the errands: pickUp() starts
 * one, carry() delivers the thing as soon as it reaches its target, and putBack() returns it if
 * the finger lifts first. The remaining steps take a single tap. `dragging` points into the
 * errands, so that vector must not change after the constructor has filled it.
 */
#include "Classes/phases/Phase3_LaunchBox.h"

namespace {

// Drawing orders. The front of the box is drawn at kInHand too, over whatever has landed in it.
constexpr int kInBox = 8;
constexpr int kOnTopInBox = 9;
constexpr int kInHand = 10;
constexpr int kOverBox = 15;

// Clear of the bottom edge, with room for the lid's shadow; it lies a little in front of the box.
constexpr Vec2 kLidAside{939, 56};
constexpr float kReturnSeconds = 0.5F;

constexpr const char* kPut = "put sound.mp3";
constexpr const char* kFruitMove = "fruit move.mp3";
constexpr const char* kGoesIn = "THIS GOES IN .mp3";
constexpr const char* kFun = "I AM GONNA HAVE LOTS OF FUN .mp3";
constexpr const char* kYummy = "IT WILL BE TASTY AND YUMMY .mp3";
constexpr const char* kWow = "WOW .mp3";

// How one piece of food goes into the box.
struct Packing {
    Vec2 place;
    float scale;
    // The order it keeps once it has landed; flight() sets it during the fall.
    int zOrder;
    const char* sound;
    // turn() breaks off what the kitten is doing, while turnNext() queues the glance behind it.
    void (Phase3_Kitten::*look)(const std::string&);
    std::vector<const char*> cheers; // one of them is said
};

// clang-format off
const Packing kPackings[] = {
    {{894, 208}, 0.6F,  kOnTopInBox, nullptr,    &Phase3_Kitten::turn,     {kGoesIn}},                     // burger
    {{898, 255}, 0.6F,  kInBox,      kFruitMove, &Phase3_Kitten::turnNext, {kFun, kYummy, kWow}},          // orange
    {{958, 202}, 0.65F, kInBox,      kFruitMove, &Phase3_Kitten::turn,     {}},                            // grapes
    {{855, 221}, 0.65F, kInBox,      kFruitMove, &Phase3_Kitten::turnNext, {kFun, kYummy, kWow, kGoesIn}}, // apple
    {{915, 185}, 0.65F, kOnTopInBox, kPut,       &Phase3_Kitten::turnNext, {}},                            // juice
};
// clang-format on

// The wobble that marks what to touch.
void ZoomInOutEffect(Sprite* sprite)
{
    const auto lean = [](float degrees, float scale) {
        return spawn(easeBackOut(rotateTo(0.5F, degrees)), scaleTo(0.5F, fit(scale, scale)));
    };
    // The wobble runs until something stops it, so a second one must not be laid over the first.
    sprite->stopAllActions();
    sprite->run(forever(lean(5, 0.95F), lean(-5, 1)));
}

// Ends a wobble at full size, or the box, its front and its lid would not fit one another.
void settle(Sprite* sprite)
{
    sprite->stopAllActions();
    sprite->run(spawn(rotateTo(0.3F, 0), scaleTo(0.3F, fit(1, 1))));
}

void straighten(Sprite* sprite)
{
    // The lean has to go at once: flight() turns by a relative 360 degrees and would carry a
    // leftover lean into the box. The scale may stay as the wobble left it, since flight() and the
    // next wobble both set it.
    sprite->stopAllActions();
    sprite->setRotation(0);
}

void DecreaseZOrder(Sprite* sprite)
{
    sprite->setZOrder(kInBox);
}

// A somersault into the box or the bag.
Action* flight(Sprite* thing, Vec2 place, float scale, int zOrder = kInBox)
{
    // The order drops after 0.3 of the 0.5 seconds, so food falls in front of the box at first and
    // behind its front at the end.
    return spawn(
        rotateBy(0.5F, 360), jumpTo(0.5F, fit(place), 150 * ScreenRatioY(), 1),
        scaleTo(0.5F, fit(scale, scale)),
        sequence(delay(0.3F), call([thing] { DecreaseZOrder(thing); }), ZorderChange::create(zOrder)));
}

Action* lidJump(Vec2 position)
{
    // The wait equals the 0.3 seconds that settle() takes, so the lid is straight and at full size
    // before it jumps. The position is expected in scaled units, unlike the place given to
    // flight().
    return sequence(delay(0.3F), jumpTo(0.7F, position, 200 * ScreenRatioY(), 1));
}

} // namespace

using View = Phase3_LaunchBox;

View::Phase3_LaunchBox() : PhaseFrame(3)
{
    // Unless one is given, an errand's home is read from its thing right here, so the list must be
    // filled while everything still stands in its final place, before SetAllEffect() moves it off
    // the screen. The lid has two homes: beside the box for CloseLid, and on the box for PackBox.
    errands = {
        {Step::PackBurger, table.burger, table.plate, {688, 95}},
        {Step::PackOrange, table.fruit(8), nullptr, {545, 137}},
        {Step::PackGrapes, table.fruit(7), nullptr, {576, 137}},
        {Step::PackApple, table.fruit(6), nullptr, {535, 189}},
        {Step::PackJuice, table.juice, table.juiceShadow, {744, 230}},
        {Step::CloseLid, table.lid, nullptr, kLidAside + Vec2{3, 7}, fit(kLidAside)},
        {Step::PackBox, table.lid, table.box, {910, 205}},
    };
    table.SetAllEffect();
    scheduleOnce(&View::ViewEntryEffect, 0.5F);
    addParticleOverlay(this, 450);
    addSettingPanel(500);
}

// The table is laid and Mike comes up from behind it

void View::ViewEntryEffect()
{
    table.lay();
    // The last food lands at 6.8 seconds (a wait of 6.5 and a fall of 0.3). The kitten then rises
    // from 7 to 9, and looks about at 9.3.
    after(7, [this] { kitten->peekOverTable(); });
    scheduleOnce(&View::CharacterAnimationRightLeft, 9.3F);
}

void View::CharacterAnimationRightLeft()
{
    kitten->lookAround();
    run(coinFlip() ? SoundAction::create("LET'S PACK TIFFIN BOX AND BAG FOR THE WANDERDAY .mp3", 3.7F)
                   : SoundAction::create("TIME TO PACK THE TIFFINE BOX .mp3", 2.03F));
    // Longer than the 6 seconds for which lookAround() marks the kitten as busy.
    scheduleOnce(&View::BoyComeOut, 6.2F);
}

void View::BoyComeOut()
{
    kitten->jumpUp();
    kitchen.lowerList();
    run(sequence(delay(0.5F), SoundAction::create("open the lid.mp3", 1.2F)));
    // The jump and the descent of the list both take 1.6 seconds, so the lid is armed as they end.
    // Touches before that find no step armed and reach just the wall and the kitten.
    run(sequence(delay(1.6F), thenArm(Step::OpenLid)));
    TouchOn();
}

void View::TouchOn()
{
    panel->setVisible(true);
    setTouchEnabled(true);
}

// From one step to the next

void View::HintApply(Step next)
{
    step = next;
    // Steps with an errand get their wobble and their moving hand here; the tapped ones get theirs
    // in the switch below.
    if (const Errand* errand = errandOf(step)) {
        ZoomInOutEffect(errand->thing);
        if (errand->companion)
            ZoomInOutEffect(errand->companion);
        showTheWay(*errand, 0);
    }
    switch (step) {
    case Step::OpenLid:
        ZoomInOutEffect(table.box);
        ZoomInOutEffect(table.lid);
        hint->BlinkHint(fit(910, 205));
        kitten->turn("Right_Down");
        break;
    case Step::PackBurger:
        kitten->turn("Right_Down");
        break;
    case Step::CloseLid:
        table.lid->setZOrder(kOverBox);
        break;
    case Step::OpenBag:
    case Step::CloseBag:
        ZoomInOutEffect(table.bag);
        hint->BlinkHint(fit(159, 220));
        kitten->turn("Left_Down");
        break;
    case Step::PackBox:
        // The front is a sprite of its own that carry() does not move, so it would stay behind on
        // the table.
        table.boxFront->setVisible(false);
        playSound("PUT THE TIFFIN BOX IN THE BAG.mp3");
        kitten->turn("Right_Down");
        break;
    default:
        break;
    }
}

Action* View::thenArm(Step next)
{
    return call([this, next] { HintApply(next); });
}

const View::Errand* View::errandOf(Step wanted) const
{
    // Gives null for the tapped steps and for None, which is how callers tell them from the
    // carried ones.
    const auto errand = std::ranges::find(errands, wanted, &Errand::step);
    return errand == errands.end() ? nullptr : &*errand;
}

void View::showTheWay(const Errand& errand, float wait)
{
    hint->HideHint();
    hint->OneWayHintAnimation(wait, fit(errand.handFrom),
                              errand.step == Step::PackBox ? fit(202, 190) : fit(913, 177));
}

Sprite* View::targetOf(const Errand& errand) const
{
    return errand.step == Step::PackBox ? table.bag : table.box;
}

// Touches

void View::fingerDown(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    kitchen.fingerDown(point);
    if (!touchArmedThing(point, touch))
        kitten->touch(point);
}

bool View::touchArmedThing(Vec2 point, const Touch& touch)
{
    const Errand* errand = errandOf(step);
    // The burger is caught by the plate under it, not by its own picture.
    if (errand && (step == Step::PackBurger ? table.plate : errand->thing)->hit(point)) {
        // Ties the drag to this finger; moves and lifts of another one do not touch it.
        holdWith(touch);
        pickUp(*errand);
    } else if (step == Step::OpenLid && table.lid->hit(point)) {
        openLid();
    } else if (step == Step::OpenBag && table.bag->hit(point)) {
        openBag();
    } else if (step == Step::CloseBag && table.bag->hit(point)) {
        closeBag();
    } else {
        return false;
    }
    return true;
}

void View::fingerMoved(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    // carry() may deliver the thing and clear `dragging`, after which lifting this finger puts
    // nothing back.
    if (dragging && isHoldingFinger(touch))
        carry(*dragging, point);
    kitchen.fingerMoved(point);
}

void View::fingerUp(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    kitchen.fingerUp();
    if (dragging && isHoldingFinger(touch))
        putBack(*dragging);
    logPoint(point);
}

// The steps that take one tap

void View::openLid()
{
    // Cleared before the lid leaves, so a second tap cannot start another jump.
    step = Step::None;
    hint->HideHint();
    settle(table.box);
    settle(table.lid);
    table.lid->run(sequence(lidJump(fit(kLidAside)), call([this] {
                                // The lid is raised over the box, and gets its shadow, once it has
                                // landed.
                                table.lid->setZOrder(kOverBox);
                                table.layLidAside(true);
                            }),
                            thenArm(Step::PackBurger)));
    kitten->applaud("Idle_EB");
    TapButtonSound();
    sparkle(table.lid->position(), 0.6F);
}

void View::workZip(const std::string& picture, const std::string& sound)
{
    step = Step::None;
    hint->HideHint();
    table.bag->stopAllActions();
    table.bag->run(
        spawn(rotateTo(0.3F, 0), sequence(scaleTo(0.2F, fitScale(1.2F)), scaleTo(0.2F, fitScale()))));
    table.bag->setPicture(picture);
    playSound(sound);
    sparkle(table.bag->position(), 0.2F);
}

void View::openBag()
{
    workZip("ph3_bag2.png", "bag tap Zip open.mp3");
    // The food would be left behind on the table when the box is carried off.
    for (Sprite* food : {table.burger, table.fruit(8), table.fruit(7), table.fruit(6), table.juice})
        food->setVisible(false);
    // Has to follow workZip(), which clears the step and hides the hint that this call sets.
    HintApply(Step::PackBox);
}

void View::closeBag()
{
    // No further step is armed after this one.
    workZip("ph3_bag.png", "bag tap Zip close.mp3");
    playSound("READY TO GO TO THE WANDERDAY .mp3");
    particles->ResetParticle(true, {}, 1); // takes the place of the zip's sparkle
    kitten->applaud("Idle");
}

// The steps in which something is carried

void View::pickUp(const Errand& errand)
{
    dragging = &errand;
    step = Step::None;
    // The panel stays hidden during the drag; deliver() shows it again, or TouchOn() once the
    // thing is back home.
    panel->setVisible(false);
    hint->HideHint();
    hint->RoundHint(targetOf(errand)->position(), 0);
    TapButtonSound();

    // True for two errands: the lid carried alone to the box, and the lid that travels with the
    // box to the bag.
    if (errand.thing == table.lid) {
        settle(table.lid);
        table.layLidAside(false);
    } else {
        straighten(errand.thing);
        errand.thing->setZOrder(kInHand);
    }
    if (errand.step == Step::PackBurger) {
        settle(table.plate);
        // From here on the front hides the lower part of the food; it stays until the box itself
        // is to be packed.
        table.boxFront->setVisible(true);
        table.boxFront->setZOrder(kInHand);
    } else if (errand.step == Step::PackJuice) {
        // Also stops a show() still pending from a return, which would bring the shadow back while
        // the juice is in the hand.
        straighten(table.juiceShadow);
        table.juiceShadow->setVisible(false);
    } else if (errand.step == Step::PackBox) {
        // Ends the box's own way home as well, if it was caught there, so that it can follow the
        // finger.
        settle(table.box);
        table.box->setZOrder(kInHand);
        table.lid->setZOrder(kInHand);
    }
}

void View::carry(const Errand& errand, Vec2 finger)
{
    // Food rides above the finger, where the child can see it.
    errand.thing->setPosition(finger + fit(0, errand.thing == table.lid ? 0 : 50));
    if (errand.step == Step::PackBox)
        table.box->setPosition(finger);
    // The thing's position counts, not the finger's: with the finger at a height of 150, food is
    // tested at about 200.
    if (targetOf(errand)->hit(errand.thing->position()))
        deliver(errand);
}

// The step is armed again at once: picking the thing up on its way back stops all of this.
void View::putBack(const Errand& errand)
{
    dragging = nullptr;
    step = errand.step;
    hint->HideRoundHint();
    showTheWay(errand, kReturnSeconds);
    errand.thing->run(sequence(moveTo(kReturnSeconds, errand.home),
                               call([this, thing = errand.thing, backAside = errand.step == Step::CloseLid] {
                                   // Read from the step and not from the thing, as the lid comes
                                   // back without its shadow when it returns together with the
                                   // box.
                                   if (backAside)
                                       table.layLidAside(true);
                                   ZoomInOutEffect(thing);
                                   TouchOn();
                               })));
    if (Sprite* companion = errand.companion) {
        // The box has to travel back with its lid, whose home it shares. The plate and the juice
        // shadow have not moved and merely wait as long, so that both wobbles start together.
        Action* meanwhile =
            companion == table.box ? moveTo(kReturnSeconds, errand.home) : delay(kReturnSeconds);
        // show() is there for the juice shadow, which pickUp() has hidden.
        companion->run(sequence(meanwhile, show(), call([companion] { ZoomInOutEffect(companion); })));
    }
}

void View::deliver(const Errand& errand)
{
    dragging = nullptr;
    hint->HideRoundHint();
    panel->setVisible(true);
    sparkle(targetOf(errand)->position(), errand.step == Step::CloseLid ? 1 : 0.5F);
    if (errand.step == Step::CloseLid)
        closeLid();
    else if (errand.step == Step::PackBox)
        packBox();
    else
        packFood(errand);
}

void View::packFood(const Errand& errand)
{
    const int number = static_cast<int>(errand.step);
    // The rows of kPackings follow the order of the steps. PackApple is 5 and PackBurger 2, so the
    // apple takes row 3 and then arms 6, PackJuice; the juice in turn arms 7, CloseLid. A step put
    // in between would need a row too.
    const Packing& packing = kPackings[number - static_cast<int>(Step::PackBurger)];
    if (packing.sound)
        playSound(packing.sound);
    errand.thing->run(sequence(flight(errand.thing, packing.place, packing.scale, packing.zOrder),
                               thenArm(static_cast<Step>(number + 1))));
    // The last cheer is cut off even if this food has none of its own.
    audio().stopEffect(cheerId);
    if (!packing.cheers.empty())
        cheerId = playSound(randomOf(packing.cheers));
    (kitten->*packing.look)("Right_Down");
}

void View::closeLid()
{
    playSound(kPut);
    settle(table.lid);
    table.lid->run(sequence(lidJump(table.box->position()), thenArm(Step::OpenBag)));
    kitten->applaud("Idle");
}

// The child may go on from here, though the bag is still to be closed.
void View::packBox()
{
    // Comes before the put sound, which it would silence too.
    audio().stopAllEffects();
    playSound(kPut);
    const auto intoBag = [](Sprite* part) {
        // Ends the wobble or the settling, whose scaling would work against the shrinking.
        part->stopAllActions();
        return spawn(flight(part, {122, 229}, 0.3F), sequence(fadeTo(0.3F, 200), fadeTo(0.2F, 0)));
    };
    // The lid flies just as long as the box, so one of the two is enough to arm the next step.
    table.box->run(sequence(intoBag(table.box), thenArm(Step::CloseBag)));
    table.lid->run(intoBag(table.lid));
    Next_Button();
}
