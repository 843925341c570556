/*
 * Builds menus and finds the item under a finger, trying the last drawn child first so that the
 * topmost wins.
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    auto* menu = make<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

MenuItem* Menu::itemAt(Vec2 screenPoint) const
{
    if (!enabled_ || !isOnStage() || !isShown())
        return nullptr;
    // An item's hit() expects its parent's space, which is this menu's.
    const Vec2 point = toNodeSpace(screenPoint);
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->hit(point))
            return item;
    }
    return nullptr;
}

} // namespace engine
