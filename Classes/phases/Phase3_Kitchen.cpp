/*
 * Builds the wall and lets its playthings answer the finger. The list and its pictures are created
 * 700 units above their resting places, and lowerList() brings them down by one shared distance.
 * Touches are offered to the pictures and utensils in turn, and those that are already moving
 * guard themselves: a picture by its lifted flag, a utensil by its scale.
 */
#include "Classes/phases/Phase3_Kitchen.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"

namespace {

constexpr Vec2 kListItems[] = {{923, 685}, {809, 612}, {881, 599}, {931, 598}, {854, 692}, {792, 695}};
constexpr Vec2 kHooks[] = {{232, 626}, {191, 628}, {138, 625}, {88, 628}};
constexpr Vec2 kListDrop{0, 700};

void swing(Sprite* utensil)
{
    // Only one at rest has its full size.
    if (utensil->scaleX() != ScreenRatioX())
        return;
    utensil->setZOrder(2);
    // This slightly smaller size marks a utensil in swing; it regains its full size near the end
    // of the sequence, so taps in between are ignored.
    utensil->setScale(fit(0.99, 0.99));
    TapButtonSound();
    // The relative turns leave 20 degrees over (100 - 190 + 140 - 70 + 40), which the closing
    // rotateTo takes back to 0.
    utensil->run(sequence(rotateBy(0.7F, 100), rotateBy(0.8F, -190), rotateBy(0.9F, 140), rotateBy(1, -70),
                          rotateBy(1, 40), rotateTo(1, 0), scaleTo(0, fit(1, 1)), ZorderChange::create(1)));
}

} // namespace

Phase3_Kitchen::Phase3_Kitchen(Layer* scene)
{
    createBackground(scene, "ph3_bg.png")->setScaleX(1.3F * ScreenRatioX());

    listPanel = createSprite(scene, "ph3_panel.png", fit(Vec2{840, 595} + kListDrop));
    for (int number = 1; const Vec2 home : kListItems)
        listItems.push_back(
            {createSprite(scene, numbered("ph3_Item_", number++), fit(home + kListDrop)), fit(home)});

    createSprite(scene, "phs3_Hanger_Stand.png", fit(167, 616));
    for (int number = 1; const Vec2 hook : kHooks) {
        hangerItems.push_back(createSprite(scene, numbered("phs3_Hanger_Item", number++), fit(hook)));
        // Hung by the middle of its top edge, the utensil swings about its hook.
        hangerItems.back()->setAnchor({0.5F, 1});
    }
}

void Phase3_Kitchen::lowerList()
{
    const auto comeDown = [] { return easeBackOut(moveBy(1.6F, fit(kListDrop * -1))); };
    listPanel->run(comeDown());
    for (const ListItem& item : listItems)
        item.picture->run(comeDown());
}

void Phase3_Kitchen::fingerDown(Vec2 point)
{
    for (ListItem& item : listItems) {
        if (item.picture->hit(point))
            item.setLifted(true);
    }
    for (Sprite* utensil : hangerItems) {
        if (utensil->hit(point))
            swing(utensil);
    }
}

void Phase3_Kitchen::fingerMoved(Vec2 point)
{
    for (ListItem& item : listItems)
        item.setLifted(item.picture->hit(point));
}

void Phase3_Kitchen::fingerUp()
{
    for (ListItem& item : listItems)
        item.setLifted(false);
}

void Phase3_Kitchen::ListItem::setLifted(bool up)
{
    // Without this, a finger moving over a picture would restart the rise at each touch event.
    if (lifted == up)
        return;
    lifted = up;
    // This may cut the descent of the list short, yet the picture still ends in its place, as the
    // target is counted from home.
    picture->stopAllActions();
    picture->run(moveTo(0.3F, home + fit(0, up ? 25 : 0)));
}
