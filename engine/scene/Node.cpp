/*
 * Keeps a tree in which parents hold counted references to their children and children point back
 * with plain pointers. The child lists stay sorted by drawing order, which visitShown() relies on.
 * Entering and leaving the stage spreads down the tree, and a node's work moves on only while it
 * is on stage and not paused. A frame goes through advanceTree(), which first notes the busy nodes
 * with their actions and timers and then runs them, so those added meanwhile wait for the next
 * frame.
 */
#include "engine/scene/Node.h"

namespace engine {

Node::~Node()
{
    // A child that is still referenced elsewhere outlives this node and must not keep a dangling
    // parent.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(Node& child, int zOrder)
{
    // A child that already has a parent loses its running actions and timers here, even when that
    // parent is this node.
    child.removeFromParent();
    child.parent_ = this;
    child.zOrder_ = zOrder;
    insertInOrder(child);
    if (onStage_)
        child.enterStage();
}

void Node::insertInOrder(Node& child)
{
    // Finds the first child with a higher order, so equals keep the order they were added in: a
    // new 0 among 0, 0, 2 goes third.
    const auto above =
        std::upper_bound(children_.begin(), children_.end(), child.zOrder_,
                         [](int order, const Ref<Node>& other) { return order < other->zOrder_; });
    children_.emplace(above, &child);
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    leaveStage();
    stopTree();
    detach();
}

void Node::detach()
{
    // The parent's reference may be the last one, so without this the erase could destroy the node
    // while its method is still running.
    autorelease();
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::stopTree()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_)
        child->stopTree();
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder)
{
    zOrder_ = zOrder;
    if (!parent_)
        return;
    autorelease();
    std::erase(parent_->children_, this);
    parent_->insertInOrder(*this);
}

Transform Node::toParent() const
{
    // Take a 100 by 40 box with anchor 0.5, 0.5, placed by its corner at 10, 10 with scale 2. The
    // pivot is 50, 20 and lands at 60, 30, and the drawn corner comes out at -40, -10. At scale 1
    // the corner is at 10, 10 again.
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Transform transform =
        Transform::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    if (skew_ != Vec2{})
        transform = transform * Transform{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1, 0, 0};
    const Vec2 corner = transform(pivot * -1);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toWorld() const
{
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const
{
    for (const Node* node = this; node; node = node->parent_) {
        if (node->scale_.x == 0 || node->scale_.y == 0)
            return {position_.x, position_.y, 0, 0};
    }
    return toParent()(localBox());
}

Action* Node::run(Action* action, int tag)
{
    action->tag_ = tag;
    actions_.emplace_back(action);
    action->start(*this, nullptr);
    return action;
}

void Node::stopAllActions()
{
    // The flag is needed besides clearing the list, since dueActions_ may still hold the action in
    // this frame.
    for (Action* action : actions_)
        action->stopped_ = true;
    actions_.clear();
}

void Node::stopActionByTag(int tag)
{
    const auto found =
        std::ranges::find(actions_, tag, [](const Ref<Action>& action) { return action->tag_; });
    if (found != actions_.end()) {
        (*found)->stopped_ = true;
        actions_.erase(found);
    }
}

bool Node::hasRunningActions() const
{
    return !actions_.empty();
}

void Node::schedule(const char* name, float interval, const std::function<void()>& callback)
{
    timers_.add(
        name, [callback](float) { callback(); }, interval, kForever, interval);
}

void Node::scheduleOnce(const char* name, float delay, const std::function<void()>& callback)
{
    timers_.add(
        name, [callback](float) { callback(); }, 0, 0, delay);
}

void Node::enterStage()
{
    // Set before the children and onEnter() are called, so that a child added from there enters
    // the stage through adopt().
    if (std::exchange(onStage_, true))
        return;
    // Loops over a copy because a child's onEnter() may change this list.
    for (Node* child : std::vector(children_))
        child->enterStage();
    onEnter();
}

void Node::leaveStage()
{
    if (!std::exchange(onStage_, false))
        return;
    for (Node* child : std::vector(children_))
        child->leaveStage();
}

void Node::collectActive(std::vector<Ref<Node>>& active)
{
    if (!paused_ && (animated_ || !actions_.empty() || !timers_.empty())) {
        active.emplace_back(this);
        dueActions_ = actions_;
        timers_.beginFrame();
    }
    for (Node* child : children_)
        child->collectActive(active);
}

void Node::advanceTree(double seconds)
{
    // Callbacks may change anything, so the frame's work is listed, and kept alive, before any of it is done.
    std::vector<Ref<Node>> active;
    collectActive(active);
    for (Node* node : active)
        node->advanceActions(seconds);
    for (Node* node : active) {
        // Asked again here, as an earlier callback in this frame may have paused the node or taken
        // it off the stage.
        if (node->animated_ && node->mayRun())
            node->animate(static_cast<float>(seconds));
    }
    for (Node* node : active)
        node->timers_.advance(seconds, [node] { return node->mayRun(); });
}

void Node::advanceActions(double seconds)
{
    for (Action* action : dueActions_) {
        // A finished action may already be gone from actions_ through its own callback; the erase
        // then finds nothing.
        if (!action->stopped_ && mayRun() && action->advance(seconds))
            std::erase(actions_, action);
    }
    dueActions_.clear();
}

void Node::visitShown(const Transform& parentToWorld, const Visitor& visit)
{
    if (!visible_)
        return;
    const Transform transform = parentToWorld * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visitShown(transform, visit);
    visit(*this, transform);
    for (; child != children_.end(); ++child)
        (*child)->visitShown(transform, visit);
}

} // namespace engine
