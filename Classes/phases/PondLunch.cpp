/*
 * Takes the lunch from the dropping of the boxes to the last fruit eaten. Opening a box sends its
 * two fruits from InBox to Out, and feeding one makes it Eaten; a fruit put back stays Out. While
 * a fruit is in hand, heldFruit points into the fruits array, so carrying, feeding and putting
 * back all need a pickFruitAt that returned true first.
 */
#include "Classes/phases/PondLunch.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/phases/PondScenery.h"

namespace {

struct Portion {
    int picture;
    Vec2 leap;      // out of the box
    float lift = 0; // above the box, before the leap
};

// Two to a box.
constexpr Portion kPortions[] = {
    {1, {25, 5}, 30}, {2, {-25, -15}}, {3, {25, 15}},   {4, {-35, -15}}, {5, {25, 15}},
    {6, {-25, -15}},  {7, {25, 15}},   {8, {-25, -15}}, {6, {30, 15}},   {7, {-30, -15}},
};

Vec2 placeOfBox(int box)
{
    // placeAtTable has already fitted the x, so only the height is scaled here.
    return {PondKittens::placeAtTable(box).x, 310 * ScreenRatioY()};
}

Sprite* createUnseen(Layer* world, const std::string& file, Vec2 position)
{
    Sprite* sprite = createSprite(world, file, position, kPondCastOrder);
    sprite->setScale(0);
    return sprite;
}

void dropIn(Sprite* sprite, float wait)
{
    // The lift is undone by the move of -100, so the sprite lands exactly where it was built. It
    // is not seen to jump up, because its scale is still 0.
    sprite->setPosition(sprite->position() + fit(0, 100));
    sprite->run(sequence(delay(wait), spawn(moveBy(0.5F, fit(0, -100)), scaleTo(0.5F, fit(1, 1)))));
}

} // namespace

PondLunch::PondLunch(Layer* world, const Hints& hints) : hints(hints)
{
    // Boxes, fruits and caps share one drawing order, so they are built from the bottom up: a
    // fruit lies over its box and under the cap.
    for (int box = 0; box < PondKittens::kCount; ++box)
        lunchBoxes[box] = createUnseen(world, numbered("Ph8_Lunch_Box", box + 1), placeOfBox(box));
    for (int fruit = 0; fruit < std::ssize(fruits); ++fruit) {
        const Portion& portion = kPortions[fruit];
        // Fruits 0 and 1 go to box 0, 2 and 3 to box 1, and so on. FruitEffect relies on the same
        // pairing.
        const Vec2 inBox = placeOfBox(fruit / 2) + fit(0, portion.lift);
        fruits[fruit] = {createUnseen(world, numbered("BusinnerView_Fruit", portion.picture), inBox),
                         inBox + fit(portion.leap)};
    }
    for (int box = 0; box < PondKittens::kCount; ++box)
        boxCaps[box] = createUnseen(world, numbered("Ph8_Lunch_Box_Cap", box + 1), placeOfBox(box));
}

void PondLunch::dropBoxes()
{
    for (int box = 0; box < PondKittens::kCount; ++box) {
        // The last box waits 4 * 0.25 = 1 second and lands after 1.5, when its sound and its ring
        // are due.
        const float wait = 0.25F * static_cast<float>(box);
        dropIn(lunchBoxes[box], wait);
        dropIn(boxCaps[box], wait);
        lunchBoxes[box]->run(sequence(delay(wait + 0.5F), SoundAction::create("put sound.mp3", 0.24F)));
        hints[box]->RoundHint(placeOfBox(box), wait + 0.5F);
    }
}

std::optional<int> PondLunch::openBoxAt(Vec2 point)
{
    for (int box = 0; box < PondKittens::kCount; ++box) {
        if (boxOpened[box] || !boxCaps[box]->hit(point))
            continue;
        boxOpened[box] = true;
        // Keeps the first box ever opened; later ones leave it unchanged.
        firstBox = firstBox.value_or(box);
        hints[box]->HideRoundHint();
        playSound("lunch box pop up.mp3");
        boxCaps[box]->run(fadeOut(0.3F));
        lunchBoxes[box]->run(sequence(jumpBy(0.3F, {}, 20 * ScreenRatioY(), 1), fadeOut(0.3F)));
        FruitEffect(box);
        return box;
    }
    return std::nullopt;
}

void PondLunch::FruitEffect(int box)
{
    for (const int index : {2 * box, 2 * box + 1}) {
        Fruit& fruit = fruits[index];
        // The fruit counts as Out from the start of its leap, so it can be caught in the air.
        fruit.fruitState = FruitState::Out;
        fruit.sprite->run(spawn(jumpTo(0.5F, fruit.fruitHome, 40 * ScreenRatioY(), 1), rotateBy(0.5F, 360),
                                scaleTo(0.5F, fit(1, 1))));
    }
}

bool PondLunch::pickFruitAt(Vec2 point)
{
    for (Fruit& fruit : fruits) {
        if (fruit.fruitState != FruitState::Out || !fruit.sprite->hit(point))
            continue;
        playSound("lunch box pop up.mp3");
        hints[0]->HideHint();
        heldFruit = &fruit;
        // A fruit caught in mid-leap would go on growing, even in a kitten's mouth.
        fruit.sprite->stopAllActions();
        // A leap cut short leaves the fruit tilted and too small, so both values are set to those
        // of a finished leap.
        fruit.sprite->setRotation(0);
        fruit.sprite->setScale(fit(1, 1));
        fruit.sprite->setZOrder(kPondCastOrder);
        return true;
    }
    return false;
}

void PondLunch::carryFruitTo(Vec2 point)
{
    heldFruit->sprite->setPosition(aboveFinger(point));
}

void PondLunch::feedFruitInto(Vec2 mouth)
{
    heldFruit->sprite->run(spawn(scaleTo(0.35F, 0), moveTo(0.35F, mouth)));
    // Marked at once, so the fruit cannot be picked again while it shrinks. The count too runs
    // ahead of the animation by 0.35 seconds.
    heldFruit->fruitState = FruitState::Eaten;
    heldFruit = nullptr;
    ++fruitsEaten;
}

void PondLunch::putFruitBack()
{
    // It returns to the end of its leap, not to where it was caught, and can be picked up again.
    heldFruit->sprite->setPosition(heldFruit->fruitHome);
    heldFruit = nullptr;
}

void PondLunch::remindOfFeeding()
{
    if (!firstBox || fruitsEaten > 0 || holdsFruit())
        return;
    const Vec2 box = placeOfBox(*firstBox);
    hints[0]->OneWayHintAnimation(0, box + fit(0, -20), box + fit(-20, 70));
}
