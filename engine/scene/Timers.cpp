/*
 * Keeps a node's timers and fires them from advance(), which works through the list that
 * beginFrame() copied. Both lists share the timers, so one removed by a callback stays alive until
 * the frame is done, and its cancelled flag keeps it from firing. A timer fires at most once a
 * frame.
 */
#include "engine/scene/Timers.h"

#include "engine/actions/Action.h"

#include <utility>

namespace engine {

struct Timers::Timer {
    std::string key;
    std::function<void(float)> callback;
    float interval = 0;
    std::uint32_t repeats = 0;
    std::optional<float> firstDelay; // set until it has fired, if that wait is not simply the interval
    double waited = 0;
    double sinceFired = 0;
    bool cancelled = false;
};

void Timers::add(const std::string& key, std::function<void(float)> callback, float interval,
                 std::uint32_t repeats, float delay)
{
    if (Timer* waiting = find(key)) {
        waiting->interval = interval;
        return;
    }
    // A one-shot stores its delay even if it equals the interval, so that a later add() with its
    // key, which changes the interval, leaves its wait alone.
    const bool hasOwnDelay = delay != interval || repeats == 0;
    timers_.push_back(std::make_shared<Timer>(Timer{key, std::move(callback), interval, repeats,
                                                    hasOwnDelay ? std::optional(delay) : std::nullopt}));
}

void Timers::remove(const std::string& key)
{
    if (Timer* timer = find(key))
        timer->cancelled = true;
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

void Timers::clear()
{
    for (const auto& timer : timers_)
        timer->cancelled = true;
    timers_.clear();
}

Timers::Timer* Timers::find(const std::string& key) const
{
    for (const auto& timer : timers_) {
        if (!key.empty() && timer->key == key)
            return timer.get();
    }
    return nullptr;
}

void Timers::beginFrame()
{
    due_ = timers_;
}

void Timers::advance(double seconds, const std::function<bool()>& mayRun)
{
    constexpr double kFrame = 1.0 / 60;
    for (const auto& timer : due_) {
        if (timer->cancelled || !mayRun())
            continue;
        timer->waited += seconds;
        timer->sinceFired += seconds;
        // Read before firstDelay is reset, because the backlog below is measured against the wait
        // that has just ended. With an interval of 0.1 and frames of 0.06, the second frame
        // reaches 0.12, fires and carries 0.02 over.
        const float wait = timer->firstDelay.value_or(timer->interval);
        if (timer->waited < wait - Action::kTimeTolerance)
            continue;
        // A timer faster than the frames can never catch up, so it keeps no backlog.
        timer->waited = timer->interval > kFrame ? timer->waited - wait : 0;
        timer->firstDelay.reset();
        if (timer->repeats == 0)
            std::erase(timers_, timer); // before the callback, which may schedule itself again
        else if (timer->repeats != kForever)
            --timer->repeats;
        // Passes the real time since the last firing, not the interval, and zeroes it before the
        // callback runs.
        timer->callback(static_cast<float>(std::exchange(timer->sinceFired, 0)));
    }
    due_.clear();
}

} // namespace engine
