#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    int finger = 0;
    Vec2 location; // on the screen, in design units
};

// A node as large as the screen, placed by its lower left corner, that can take touches and the back key.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

    // Each reaches the layer only if its touch is on at that moment, hidden or not.
    virtual void touchBegan(const Touch& /*touch*/) {}
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    virtual void backKeyPressed() {}

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    // A scene whose only child is `layer`.
    static Scene* around(Layer* layer);
};

} // namespace engine
