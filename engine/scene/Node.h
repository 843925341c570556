#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Timers.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Canvas;

// A thing in the scene tree. The origin is bottom left, y is up and rotation is clockwise in degrees.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Placing

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 scale() const { return scale_; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // In degrees: x leans the top to the right, y lifts the right side.
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    // Looks. Hiding passes to children; opacity (0 to 255) and colour do not.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity) { tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    void setColour(Colour colour) { tint_ = {colour.r, colour.g, colour.b, tint_.a}; }
    // The picture file, skeleton name, particle file or text shown; empty for a node that shows nothing.
    virtual std::string contentName() const { return {}; }

    // The tree

    // Returns the child. Without an order it keeps its own, which starts at 0.
    template <class T>
    T* addChild(T* child)
    {
        adopt(*child, child->zOrder());
        return child;
    }
    template <class T>
    T* addChild(T* child, int zOrder)
    {
        adopt(*child, zOrder);
        return child;
    }
    template <class T>
    T* addChild(T* child, int zOrder, int tag)
    {
        child->setTag(tag);
        return addChild(child, zOrder);
    }
    // Also stops the actions and timers of the node and all below it. It lives to the end of the frame.
    void removeFromParent();
    Node* parent() const { return parent_; }
    // In drawing order. Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Also brings the node in front of its equals. A negative order draws behind the parent.
    void setZOrder(int zOrder);

    // Spaces

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorldSpace(Vec2 point) const { return toWorld()(point); }
    Vec2 toNodeSpace(Vec2 screenPoint) const { return toWorld().undo(screenPoint); }
    // What the node covers in its own space.
    virtual Rect localBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    // In the parent's space, hidden or not. Empty for a node at scale 0 or under one, which is never hit.
    Rect boundingBox() const;
    // `point` is in the parent's space.
    bool hit(Vec2 point) const { return boundingBox().contains(point); }

    // Actions. They and the timers run only while the node is on stage and not paused.

    Action* run(Action* action, int tag = -1);
    void stopAllActions();
    void stopActionByTag(int tag);
    // Paused actions count.
    bool hasRunningActions() const;
    // Stops the actions and timers of this node and of all below it.
    void stopTree();
    // Of this node's actions and timers only, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isOnStage() const { return onStage_; }

    // Timers. A callback is a method of this node, taking nothing or the seconds since it last fired.
    // Scheduling one that is already scheduled changes only its interval; an interval of 0 is every frame.

    template <class Method>
    void schedule(Method method, float interval = 0)
    {
        timers_.add(keyOf(method), bound(method), interval, kForever, interval);
    }
    // Fires after `delay` and then `repeats` more times.
    template <class Method>
    void schedule(Method method, float interval, std::uint32_t repeats, float delay)
    {
        timers_.add(keyOf(method), bound(method), interval, repeats, delay > 0 ? delay : interval);
    }
    template <class Method>
    void scheduleOnce(Method method, float delay)
    {
        timers_.add(keyOf(method), bound(method), 0, 0, delay);
    }
    template <class Method>
    void unschedule(Method method)
    {
        timers_.remove(keyOf(method));
    }
    template <class Method>
    bool isScheduled(Method method) const
    {
        return timers_.contains(keyOf(method));
    }
    // The same for a callback that is not a method of this node: the name stands for it in unschedule().
    void schedule(const char* name, float interval, const std::function<void()>& callback);
    void scheduleOnce(const char* name, float delay, const std::function<void()>& callback);
    // A one-shot timer that only unscheduleAll() cancels.
    void after(float delay, const std::function<void()>& callback) { scheduleOnce("", delay, callback); }
    void unscheduleAll() { timers_.clear(); }

    // For the director

    // Leaves the parent but stays on stage, with its actions and timers running.
    void detach();
    void enterStage();
    void leaveStage();
    // Moves this node and all below it on by one frame: actions, then animations, then timers.
    void advanceTree(double seconds);
    // Calls `visit(node, toWorld)` for each node that is not hidden, in drawing order.
    using Visitor = std::function<void(Node&, const Transform&)>;
    void visitShown(const Transform& parentToWorld, const Visitor& visit);
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}

protected:
    virtual void onEnter() {}
    // Called every frame while the node is on stage and not paused, once setAnimated(true) has been.
    virtual void animate(float /*seconds*/) {}
    void setAnimated(bool animated) { animated_ = animated; }
    // The position is then that of the lower left corner; the anchor is still the centre of scaling.
    void placeByCorner() { placedByCorner_ = true; }
    Colour tint() const { return tint_; }

private:
    template <class Result, class Owner, class... Seconds>
    std::function<void(float)> bound(Result (Owner::*method)(Seconds...))
    {
        return [self = static_cast<Owner*>(this), method]([[maybe_unused]] float seconds) {
            (self->*method)(static_cast<Seconds>(seconds)...);
        };
    }
    template <class Method>
    static std::string keyOf(Method method)
    {
        if constexpr (std::is_member_function_pointer_v<Method>)
            return {reinterpret_cast<const char*>(&method), sizeof method};
        else
            return method;
    }

    void adopt(Node& child, int zOrder);
    void insertInOrder(Node& child);
    void collectActive(std::vector<Ref<Node>>& active);
    void advanceActions(double seconds);
    bool mayRun() const { return onStage_ && !paused_; }

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Colour tint_;
    int zOrder_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool paused_ = false;
    bool animated_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Action>> dueActions_; // those that were running when the frame began
    Timers timers_;
};

} // namespace engine
