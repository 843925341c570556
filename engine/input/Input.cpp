/*
 * Routes touches and the back key to the running scene, topmost layer first. A finger that goes
 * down on a menu item belongs to that menu until it lifts, and layers hear nothing of it; other
 * fingers go to the touch-enabled layers. Moves are only noted as they come, and passed on by
 * deliverMoves() or just before the release. Handlers may change the scene, so conditions are
 * checked again before each call.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Walks the tree from front to back and relies on children() being sorted by z-order. Children at
// -1, 0 and 2 give the order 2, 0, the node itself, -1.
void collectLayers(Node& node, std::vector<Ref<Layer>>& layers)
{
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->zOrder() >= 0; ++child)
        collectLayers(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node))
        layers.emplace_back(layer);
    for (; child != end; ++child)
        collectLayers(**child, layers);
}

} // namespace

std::vector<Ref<Layer>> Input::layersFromTop() const
{
    std::vector<Ref<Layer>> layers;
    if (director_.acceptsInput())
        collectLayers(*director_.runningScene(), layers);
    return layers;
}

void Input::toLayers(void (Layer::*handler)(const Touch&), const Touch& touch)
{
    auto layers = layersFromTop();
    // A layer that is off now misses this touch even if a handler switches it on during the loop;
    // the check below drops those switched off meanwhile.
    std::erase_if(layers, [](const Ref<Layer>& layer) { return !layer->isTouchEnabled(); });
    for (Layer* layer : layers) {
        if (layer->isTouchEnabled() && layer->isOnStage() && director_.acceptsInput())
            (layer->*handler)(touch);
    }
}

void Input::down(int finger, Vec2 point)
{
    cancel(finger); // its release never arrived
    if (!director_.acceptsInput())
        return;
    Finger& pressed = fingers_[finger];
    pressed.location = point;
    // The topmost menu with an item at this point takes the finger, even when touch-enabled layers
    // lie above it.
    for (Layer* layer : layersFromTop()) {
        auto* menu = dynamic_cast<Menu*>(layer);
        if (MenuItem* item = menu ? menu->itemAt(point) : nullptr) {
            pressed.menu = menu;
            pressed.item = item;
            return;
        }
    }
    toLayers(&Layer::touchBegan, {finger, point});
}

void Input::move(int finger, Vec2 point)
{
    if (const auto found = fingers_.find(finger); found != fingers_.end()) {
        found->second.location = point;
        found->second.moved = true;
    }
}

void Input::deliverMoves()
{
    for (auto& [id, finger] : fingers_)
        deliverMove(id, finger);
}

void Input::deliverMove(int id, Finger& finger)
{
    // The flag is cleared before any handler runs, and also for a finger that a menu holds.
    if (std::exchange(finger.moved, false) && !finger.menu)
        toLayers(&Layer::touchMoved, {id, finger.location});
}

void Input::up(int finger, Vec2 point)
{
    // Taken out of the map first, so the record outlives whatever the handlers do to fingers_. A
    // finger that is not known is ignored.
    auto entry = fingers_.extract(finger);
    if (!entry)
        return;
    Finger& lifted = entry.mapped();
    // A move still waiting has to reach the layers before the release does.
    deliverMove(finger, lifted);
    if (!lifted.menu)
        toLayers(&Layer::touchEnded, {finger, point});
    else if (director_.acceptsInput() && lifted.menu->itemAt(point) == lifted.item)
        lifted.item->activate();
}

void Input::cancel(int finger)
{
    const auto entry = fingers_.extract(finger);
    if (entry && !entry.mapped().menu)
        toLayers(&Layer::touchCancelled, {finger, entry.mapped().location});
}

void Input::cancelAll()
{
    // Starts from the beginning each time, since cancel() removes the entry and would invalidate
    // an iterator.
    while (!fingers_.empty())
        cancel(fingers_.begin()->first);
}

void Input::backKey()
{
    for (Layer* layer : layersFromTop()) {
        if (layer->isBackKeyEnabled() && layer->isOnStage() && director_.acceptsInput())
            layer->backKeyPressed();
    }
}

} // namespace engine
