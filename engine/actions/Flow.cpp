/*
 * Builds actions that act at once or run other actions. Their advance() returns the unused time
 * when they have ended and nothing while they go on, which lets Sequence and Repeat carry a
 * remainder into the next step or round within the same frame. Containers start their children
 * with themselves as the outer action, so a callback that stops the container is noticed through
 * isStopped() right after the child returns.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

    std::optional<double> advance(double seconds) override
    {
        effect_(target());
        // It takes no time, so all of it is left for what follows.
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public Action {
public:
    Sequence(float seconds, const std::vector<Action*>& steps)
        : Action(seconds), steps_(steps.begin(), steps.end())
    {
    }

    // With steps of 0.5 and 1 second, advance(0.7) ends the first with 0.2 left, then starts the
    // second and gives it that 0.2. Without steps, all the time is returned.
    std::optional<double> advance(double seconds) override
    {
        std::optional<double> left = seconds;
        while (current_ < steps_.size()) {
            Action& step = *steps_[current_];
            // A step starts when its turn comes, so it sees the node as the steps before it left
            // it.
            if (!std::exchange(stepStarted_, true))
                step.start(target(), this);
            left = step.advance(*left);
            if (!left || isStopped())
                return std::nullopt;
            ++current_;
            stepStarted_ = false;
        }
        return left;
    }

private:
    void onStart() override
    {
        current_ = 0;
        stepStarted_ = false;
    }

    std::vector<Ref<Action>> steps_;
    std::size_t current_ = 0;
    bool stepStarted_ = false;
};

class Spawn : public Action {
public:
    Spawn(float seconds, const std::vector<Action*>& parts)
        : Action(seconds), parts_(parts.begin(), parts.end())
    {
    }

    std::optional<double> advance(double seconds) override
    {
        // The part that ends last has the least time left, and that is the remainder of the whole.
        // Parts of 1 and 0.6 seconds given 1.5 leave 0.5 and 0.9, so 0.5 is returned.
        double leastLeft = seconds;
        for (Action*& part : running_) {
            const auto left = part->advance(seconds);
            if (isStopped())
                return std::nullopt;
            if (left) {
                leastLeft = std::min(leastLeft, *left);
                // Only marked here and erased after the loop, which is still walking the vector.
                part = nullptr;
            }
        }
        std::erase(running_, nullptr);
        return running_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    void onStart() override
    {
        running_.assign(parts_.begin(), parts_.end());
        for (Action* part : running_)
            part->start(target(), this);
    }

    std::vector<Ref<Action>> parts_;
    // Parts not yet ended in this run; parts_ keeps them alive and complete for a restart.
    std::vector<Action*> running_;
};

class Repeat : public Action {
public:
    Repeat(std::uint32_t times, Action* body)
        : Action(body->duration() * static_cast<float>(times)), times_(times), body_(body)
    {
    }

    // Three rounds of 0.5 seconds given 1.2 finish two and put 0.2 into the third. A body without
    // duration gets one round per call, so three of those take three frames. With no rounds to
    // run, all the time is returned.
    std::optional<double> advance(double seconds) override
    {
        std::optional<double> left = seconds;
        while (remaining_ > 0) {
            left = body_->advance(*left);
            if (!left || isStopped())
                return std::nullopt;
            if (times_ != kForever && --remaining_ == 0)
                break;
            body_->start(target(), this);
            if (body_->duration() == 0)
                return std::nullopt; // once a frame, or it would never let the frame end
        }
        return left;
    }

private:
    void onStart() override
    {
        remaining_ = times_;
        if (remaining_ > 0)
            body_->start(target(), this);
    }

    std::uint32_t times_;
    std::uint32_t remaining_ = 0;
    Ref<Action> body_;
};

} // namespace

Action* call(std::function<void()> callback)
{
    return make<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Action* show()
{
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide()
{
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position)
{
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Action* sequence(const std::vector<Action*>& steps)
{
    // Repeat relies on this sum to recognise a body that takes no time.
    float total = 0;
    for (const Action* step : steps)
        total += step->duration();
    return make<Sequence>(total, steps);
}

Action* spawn(const std::vector<Action*>& parts)
{
    float longest = 0;
    for (const Action* part : parts)
        longest = std::max(longest, part->duration());
    return make<Spawn>(longest, parts);
}

Action* repeat(std::uint32_t times, Action* action)
{
    return make<Repeat>(times, action);
}

} // namespace engine
