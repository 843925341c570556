#pragma once

#include "engine/base/Object.h"

#include <optional>

namespace engine {

class Node;

// Something a node does over time. An action belongs to one node or one enclosing action.
class Action : public Object {
public:
    // Sums of frame times that come this close to a duration have reached it.
    static constexpr double kTimeTolerance = 2e-6;

    float duration() const { return duration_; }

    // For the node or action that runs this one. A repeated action is started again.
    void start(Node& target, const Action* outer);
    // Returns the time left over once the action has ended.
    virtual std::optional<double> advance(double seconds) = 0;

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    virtual void onStart() {}
    Node& target() const { return *target_; }
    // A callback has taken this action, or one around it, off its node.
    bool isStopped() const { return stopped_ || (outer_ && outer_->isStopped()); }

private:
    friend class Node;

    float duration_;
    Node* target_ = nullptr;
    const Action* outer_ = nullptr;
    int tag_ = -1;
    bool stopped_ = false;
};

// An action told by its progress, which ends on exactly 1.
class IntervalAction : public Action {
public:
    using Easing = float (*)(float);

    void setEasing(Easing easing) { easing_ = easing; }
    std::optional<double> advance(double seconds) final;

protected:
    using Action::Action;

    virtual void begin() {}
    virtual void update(float /*progress*/) {}
    // Its time is over. Not called for an action that is stopped early.
    virtual void end() {}

private:
    void onStart() final;

    double elapsed_ = 0;
    Easing easing_ = nullptr;
};

} // namespace engine
