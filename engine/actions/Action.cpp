/*
 * Starts actions and turns elapsed time into eased progress, handing back any time past the end so
 * that an enclosing action can use it.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target, const Action* outer)
{
    target_ = &target;
    outer_ = outer;
    stopped_ = false;
    onStart();
}

void IntervalAction::onStart()
{
    elapsed_ = 0;
    begin();
}

std::optional<double> IntervalAction::advance(double seconds)
{
    elapsed_ += seconds;
    // A duration of 0 fails this test at once, so it never reaches the division.
    if (elapsed_ < duration() - kTimeTolerance) {
        const auto progress = static_cast<float>(elapsed_ / duration());
        update(easing_ ? easing_(progress) : progress);
        return std::nullopt;
    }
    // With a duration of 1, an elapsed 1.25 leaves 0.25.
    const double leftOver = std::max(0.0, elapsed_ - duration());
    update(1);
    end();
    return leftOver;
}

} // namespace engine
