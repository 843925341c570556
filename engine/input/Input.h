#pragma once

#include "engine/scene/Menu.h"

#include <map>
#include <optional>

namespace engine {

class Director;

// Takes touches and the back key to the menus and layers of the running scene.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void down(int finger, Vec2 point);
    // Waits for deliverMoves(), so that a finger moves at most once a frame.
    void move(int finger, Vec2 point);
    void up(int finger, Vec2 point);
    void cancel(int finger);
    void cancelAll();
    void backKey();

    void deliverMoves();
    // Fingers that are down now mean nothing to the next scene.
    void forgetFingers() { fingers_.clear(); }

private:
    struct Finger {
        Vec2 location;
        bool moved = false;
        Ref<Menu> menu; // with the item, if a menu took the touch
        Ref<MenuItem> item;
    };

    void deliverMove(int id, Finger& finger);
    void toLayers(void (Layer::*handler)(const Touch&), const Touch& touch);
    std::vector<Ref<Layer>> layersFromTop() const;

    Director& director_;
    std::map<int, Finger> fingers_;
};

} // namespace engine
