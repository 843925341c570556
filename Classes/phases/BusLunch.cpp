/*
 * Runs the lunch as a small state machine driven by touches: the lids are offered, boxes A and B
 * are opened, fruit is carried to a mouth, and the lunch is over once A and B have both been fed.
 * Box C can be opened and fed too but never moves the state on. Carrying is allowed only while a
 * fruit is held. The letters index both the meal table and the boxes, so the table must keep their
 * order.
 */
#include "Classes/phases/BusLunch.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"

#include <algorithm>
#include <utility>

namespace {

struct Portion {
    int picture;
    Vec2 home;
    float scale;
    int turn; // in which a touch tries it
};

// The eater is a pupil's number, and the positions go through fit before use.
struct Meal {
    const char* box;
    const char* lid;
    Vec2 position;
    Vec2 openLid;
    std::array<Portion, 2> portions;
    int eater;
    Vec2 mouth;
    const char* cheer;
};

// Boxes A, B and C. An opened lid goes under its box, as a tray on the pupil's lap, rather than off to one
// side in the air. Box A is on Mini's lap and box B on Pinki's, and each goes where she sits (see
// kLunchSeating), as do the mouths they feed.
constexpr Meal kMeals[] = {
    {.box = "BusinnerView_box2.png",
     .lid = "BusinnerView_cap2.png",
     .position = {495, 329},
     .openLid = {503, 287},
     .portions = {{{5, {493, 345}, 0.5F, 3}, {8, {508, 339}, 0.5F, 2}}},
     .eater = 3,
     .mouth = {201, 380},
     .cheer = "YIPPIE THAT'S INTERESTING .mp3"},
    {.box = "BusinnerView_box5.png",
     .lid = "BusinnerView_cap5.png",
     .position = {241, 219},
     .openLid = {249, 177},
     .portions = {{{6, {236, 233}, 0.9F, 4}, {7, {256, 230}, 0.8F, 5}}},
     .eater = 4,
     .mouth = {438, 470},
     .cheer = "WOW DELICIOUS .mp3"},
    {.box = "Ph8_Lunch_Box5.png",
     .lid = "Ph8_Lunch_Box_Cap5.png",
     .position = {-91, 259},
     .openLid = {-83, 217},
     .portions = {{{5, {-90, 275}, 0.5F, 0}, {8, {-80, 269}, 0.5F, 1}}},
     .eater = 5,
     .mouth = {-90, 398},
     .cheer = "WOW DELICIOUS .mp3"},
};

constexpr int kOverlayOrder = 100;

// Cuts in on whatever the pupil is playing.
void interrupt(SkeletonNode* pupil, const std::string& animation)
{
    pupil->setAnimation(kTrack, animation, false);
    markBusy(pupil, GetAnimationDuration(pupil, animation));
}

} // namespace

// The interior is kept by reference and has to outlive this object.
BusLunch::BusLunch(const BusInterior& interior, Sparkle sparkle)
    : interior_(interior), sparkle_(std::move(sparkle))
{
    createSprite(interior.layer, "BusinnerView_box3.png", fit(1336, 250)); // Mike's stays shut
    for (const Letter letter : {A, B, C})
        addBox(letter);
}

void BusLunch::addBox(Letter letter)
{
    const Meal& meal = kMeals[letter];
    Layer* layer = interior_.layer;
    createSprite(layer, meal.box, fit(meal.position));
    for (const Portion& portion : meal.portions) {
        Sprite* sprite =
            createSprite(layer, numbered("BusinnerView_Fruit", portion.picture), fit(portion.home));
        sprite->setScale(fitScale(portion.scale));
        // Home is read back from the sprite, already fitted, so it can be set again as it stands.
        // The turns must cover 0 to 5 once each: a gap would leave a null sprite for pickUpFruitAt
        // to test.
        fruits_.at(portion.turn) = {sprite, letter, sprite->position()};
    }
    Box& box = boxes_[letter];
    box.lid = createSprite(layer, meal.lid, fit(meal.position));
    box.mouth = createSprite(layer, "BusinnerView_cap.png", fit(meal.mouth));
    // Though hidden, the target decides by its size how near a fruit must come.
    box.mouth->setScale(fitScale(0.4F));
    box.mouth->setVisible(false);
    box.hint = layer->addChild(HintAnimation::create(), kOverlayOrder);
}

void BusLunch::offerLids()
{
    state_ = State::OpeningLids;
    for (const Letter letter : {A, B, C})
        if (!boxes_[letter].open) // box C may be, and then nothing would take its ring away
            boxes_[letter].hint->RoundHint(fit(kMeals[letter].position), 0.1F);
}

bool BusLunch::openLidAt(Vec2 point)
{
    // Lid C can be opened in any state, A and B only after offerLids.
    for (const Letter letter : {C, A, B}) {
        const Box& box = boxes_[letter];
        if (!box.open && (letter == C || state_ == State::OpeningLids) && box.lid->hit(point)) {
            openLid(letter);
            return true;
        }
    }
    return false;
}

void BusLunch::openLid(Letter letter)
{
    Box& box = boxes_[letter];
    TapButtonSound();
    if (letter != B)
        playSound("WOW THAT'S NICE.mp3");
    box.hint->HideRoundHint();
    box.open = true;
    box.lid->setPosition(fit(kMeals[letter].openLid));
    sparkle_(box.lid->position(), 0);
    if (letter == C) {
        PlayReaction(interior_.pupil(5), {"Left_Down"});
        return;
    }
    interrupt(interior_.pupil(4), "Left_Down");
    interrupt(interior_.pupil(3), "Right_Down");
    // Either of A and B may come last, and C can still be shut when feeding starts.
    if (boxes_[A].open && boxes_[B].open) {
        state_ = State::Feeding;
        for (const Letter each : {A, B, C})
            pointAtBox(each, 30);
    }
}

bool BusLunch::pickUpFruitAt(Vec2 point)
{
    if (held_ || state_ != State::Feeding)
        return false;
    // Takes the first match in the order of the turns: C, then A, then B. An eaten fruit keeps its
    // place in the array and is only passed over.
    const auto fruit = std::ranges::find_if(
        fruits_, [&](const Fruit& each) { return !each.eaten && each.sprite->hit(point); });
    if (fruit == fruits_.end())
        return false;

    playSound("put sound.mp3");
    held_ = &*fruit;
    held_->sprite->setZOrder(1);
    hideHandsFor(held_->box);
    const Box& box = boxes_[held_->box];
    // A and B share the hand of A, so a fruit from box B makes that one blink at B's mouth. A box
    // already fed gets no hand, since its second fruit will not be eaten.
    if (!box.fed)
        boxes_[held_->box == C ? C : A].hint->BlinkHint(box.mouth->position() + fit(50, -50));
    return true;
}

void BusLunch::carryFruit(Vec2 finger)
{
    // Above the finger, where the child can see it.
    held_->sprite->setPosition(finger + fit(0, 70));
    const Box& box = boxes_[held_->box];
    // For A and B the tested point lies 30 above the fruit's position; for C it is enough that the
    // two bounding boxes overlap.
    const bool reached = held_->box == C ? box.mouth->boundingBox().intersects(held_->sprite->boundingBox())
                                         : box.mouth->hit(finger + fit(0, 100));
    // held_ is cleared before feeding, so a putFruitBack that follows does nothing to the eaten
    // fruit.
    if (reached && !box.fed)
        feed(*std::exchange(held_, nullptr));
}

void BusLunch::feed(Fruit& fruit)
{
    const Meal& meal = kMeals[fruit.box];
    const Vec2 mouth = fit(meal.mouth);
    playSound("eating.mp3");
    if (coinFlip())
        playSound(meal.cheer);
    hideHandsFor(fruit.box);
    boxes_[fruit.box].fed = true;
    fruit.eaten = true;
    fruit.sprite->run(spawn(scaleTo(0.2F, 0), moveTo(0.2F, mouth)));
    PlayReaction(interior_.pupil(meal.eater), {"Eat", "Happy"}, Last::Loops);
    EatingParticle(mouth);
    sparkle_(mouth, 0.1F);

    if (fruit.box == C)
        return;
    // Only A and B get this far: the first one fed sends the hand to the other box, the second
    // ends the lunch.
    const Letter other = fruit.box == A ? B : A;
    if (boxes_[other].fed)
        state_ = State::Over;
    else
        pointAtBox(other);
}

void BusLunch::EatingParticle(Vec2 mouth) const
{
    createParticles(interior_.layer, "Z_eatingParticles.plist", mouth, kOverlayOrder)->setScale(fit(1, 1));
}

void BusLunch::putFruitBack()
{
    if (!held_)
        return;
    hideHands();
    for (const Letter letter : {A, B, C})
        if (!boxes_[letter].fed)
            pointAtBox(letter);
    held_->sprite->setPosition(held_->home);
    held_ = nullptr;
    for (const Fruit& fruit : fruits_)
        fruit.sprite->setZOrder(1);
}

void BusLunch::pointAtBox(Letter letter, float right) const
{
    // Box B with the default 20 puts the hand at (261, 179) before fitting, to the right of the
    // box and below it.
    boxes_[letter].hint->BlinkHint(fit(kMeals[letter].position + Vec2{right, -40}));
}

void BusLunch::hideHands() const
{
    for (const Box& box : boxes_)
        box.hint->HideHint();
}

void BusLunch::hideHandsFor(Letter letter) const
{
    // A and B hide both their hands, since a fruit from B is shown with the hand of A; C hides
    // only its own.
    for (const Letter each : {A, B, C})
        if ((each == C) == (letter == C))
            boxes_[each].hint->HideHint();
}
