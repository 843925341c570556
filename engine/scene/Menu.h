#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A picture button. It works only as the child of a Menu.
class MenuItem : public Sprite {
public:
    using Handler = std::function<void(MenuItem&)>;

    static MenuItem* create(const std::string& file, Handler handler)
    {
        return make<MenuItem>(file, std::move(handler));
    }
    MenuItem(const std::string& file, Handler handler)
        : Sprite(textures().get(file)), handler_(std::move(handler))
    {
    }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void activate() { handler_(*this); }

private:
    Handler handler_;
    bool enabled_ = true;
};

// Gets touches before any layer, keeps those that begin on an item, and fires the item on a release over it.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});

    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The topmost item that a finger at this point of the screen would press, or null.
    MenuItem* itemAt(Vec2 screenPoint) const;

private:
    bool enabled_ = true;
};

} // namespace engine
