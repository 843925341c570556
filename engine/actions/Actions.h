#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each of these makes an autoreleased action for Node::run. Durations are in seconds.
namespace engine {

// Moves and jumps that run together on one node add up.
IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 offset);
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, Vec2 scale);
// Takes the shorter way, so a turn from 0 to 360 ends at 0.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* skewTo(float seconds, Vec2 degrees);
// fadeIn starts from clear and fadeOut from opaque, whatever the node's opacity was.
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* fadeTo(float seconds, int opacity);
IntervalAction* delay(float seconds);
// Shows the pictures one after another on a sprite, which keeps the last.
IntervalAction* playFrames(const std::vector<std::string>& files, float secondsPerFrame);

IntervalAction* easeBackIn(IntervalAction* action);
IntervalAction* easeBackOut(IntervalAction* action);
IntervalAction* easeBounceOut(IntervalAction* action);
IntervalAction* easeSineOut(IntervalAction* action);
IntervalAction* easeSineInOut(IntervalAction* action);

Action* call(std::function<void()> callback);
Action* show();
Action* hide();
Action* place(Vec2 position);

Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(std::uint32_t times, Action* action);

template <std::derived_from<Action>... Steps>
Action* sequence(Steps*... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

template <std::derived_from<Action>... Parts>
Action* spawn(Parts*... parts)
{
    return spawn(std::vector<Action*>{parts...});
}

// Repeats the steps, in sequence, until stopped.
template <std::derived_from<Action>... Steps>
Action* forever(Steps*... steps)
{
    return repeat(UINT32_MAX, sequence(steps...));
}

} // namespace engine
