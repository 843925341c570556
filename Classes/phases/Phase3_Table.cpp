/*
 * Creates the things of the kitchen table in their final places, moves them out of sight and
 * brings them in again. lay() starts the whole arrival at once, and the delays inside the actions
 * put it in order: table, dishes, bag and box, then the food. SetAllEffect() has to run first,
 * since the food falls by the very height that it was raised.
 */
#include "Classes/phases/Phase3_Table.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"

namespace {

constexpr Vec2 kBox{901, 201};
constexpr Vec2 kPlate{694, 141};
constexpr Vec2 kBowl{520, 224};
constexpr Vec2 kFruits[] = {{431, 243}, {489, 242}, {534, 258}, {452, 220},
                            {560, 233}, {521, 223}, {575, 230}, {538, 206}};
constexpr float kDropHeight = 900;

void shift(Sprite* thing, Vec2 offset)
{
    // The offset is added to the present place, so a second call would move the thing twice as
    // far.
    thing->setPosition(thing->position() + offset * ScreenRatioY());
}

Action* rollTo(Vec2 position)
{
    // One full turn brings the dish to rest at the angle it began with.
    return spawn(easeBackOut(moveTo(1, fit(position))), easeBackOut(rotateBy(1.3F, 360)));
}

Action* jumpIn(Vec2 position)
{
    return sequence(delay(2), jumpTo(0.5F, fit(position), 300 * ScreenRatioY(), 1));
}

Action* dropAfter(float wait)
{
    // A relative fall lets one action serve every piece of food, wherever it belongs on the table.
    return sequence(delay(wait), easeBounceOut(moveBy(0.3F, fit(0, -kDropHeight))));
}

} // namespace

Phase3_Table::Phase3_Table(Layer* parent) : scene(parent)
{
    top = createSprite(scene, "ph3_table.png", fit(512, 384));
    top->setScale(1.3F * ScreenRatioX(), 1);
    box = createSprite(scene, "ph3_box.png", fit(kBox));
    lid = createSprite(scene, "ph3_box_cap.png", fit(kBox));
    // As a child of the lid the shadow moves and tilts with it, and its negative order draws it
    // underneath.
    lidShadow = createSprite(lid, "ph3_box_cap_shadow.png", {120, 61}, -1);
    lidShadow->setVisible(false);
    boxFront = createSprite(scene, "ph3_boxDummy.png", fit(kBox));
    boxFront->setVisible(false);
    bag = createSprite(scene, "ph3_bag.png", fit(166, 197));
    plate = createSprite(scene, "ph3_dish3.png", fit(kPlate), 1);
    burger = createSprite(scene, "ph3_burger.png", fit(692, 161), 1);
    bowl = createSprite(scene, "ph3_Fruit_dish.png", fit(kBowl));
    juiceShadow = createSprite(scene, "ph3_Juice_shadow.png", fit(740, 288));
    juiceShadow->setVisible(false);
    juice = createSprite(scene, "ph3_Juice_1.png", fit(737, 292));
    for (int number = 1; const Vec2 position : kFruits)
        fruits.push_back(createSprite(scene, numbered("ph3_Fruit_", number++), fit(position)));
}

void Phase3_Table::SetAllEffect()
{
    for (Sprite* each : fruits)
        shift(each, {0, kDropHeight});
    shift(burger, {0, kDropHeight});
    shift(juice, {0, kDropHeight});
    shift(bag, {-500, 0});
    shift(box, {500, 0});
    shift(lid, {500, 0});
    plate->setPosition(fit(1374, kPlate.y));
    bowl->setPosition(fit(1200, kBowl.y));
    bowl->setVisible(false); // the narrowed layer would show its rim there
}

void Phase3_Table::lay()
{
    popUp();
    bringDishes();
    dropFood();
}

void Phase3_Table::layLidAside(bool aside)
{
    lidShadow->setVisible(aside);
}

void Phase3_Table::popUp()
{
    const auto stretch = [](double x, double y) { return easeBackOut(scaleTo(0.2F, fit(x, y))); };
    // Four stretches of 0.2 seconds end at 0.8, before the first dish sets off at 1.
    top->run(sequence(stretch(0.2, 1), stretch(0.2, 1.4), stretch(1.4, 1.4), stretch(1.3, 1)));
    playSound("table pop up.mp3");
}

void Phase3_Table::bringDishes()
{
    bowl->run(sequence(delay(1), SoundAction::create("bag,box & plate.mp3", 1.7F)));
    plate->run(sequence(delay(1), rollTo(kPlate)));
    // The bowl is shown just as it starts to roll, 0.6 seconds after the plate.
    bowl->run(sequence(delay(1.6F), show(), rollTo(kBowl)));
    bag->run(jumpIn({166, 297}));
    box->run(jumpIn(kBox));
    lid->run(jumpIn(kBox));
}

void Phase3_Table::dropFood()
{
    float wait = 3;
    // A fall takes 0.3 seconds, so each fruit starts as the one before it lands. The eighth waits
    // 3 + 7 * 0.3 = 5.1 seconds and lands at 5.4.
    for (Sprite* each : fruits) {
        each->run(dropAfter(wait));
        wait += 0.3F;
    }
    const std::string patter = "fruits fall down.mp3";
    // The patter begins at 3.3 seconds, as the first fruit lands.
    scene->run(sequence(delay(3.3F), SoundAction::create(patter, 2.22F), SoundAction::create(patter, 0.1F)));

    juice->run(dropAfter(6.5F));
    // The juice lands at the same moment as the burger, so the end of this one fall can show the
    // juice's shadow and play the sound for both.
    burger->run(sequence(dropAfter(6.5F), call([this] {
                             juiceShadow->setVisible(true);
                             playSound("sandwich & juice fall down.mp3");
                         })));
}
