#include "engine/skeleton/Animation.h"

namespace engine {
namespace {

// One coordinate of a cubic Bezier curve from 0 to 1.
float bezier(float first, float second, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

float Curve::at(float progress) const
{
    if (shape == Shape::Stepped || progress <= 0)
        return 0;
    if (shape == Shape::Linear)
        return progress;
    // Halves its way to the point of the curve that lies at this time.
    float t = 0.5F;
    float step = 0.25F;
    for (int round = 0; round < 12; ++round, step /= 2)
        t += bezier(firstHandle.x, secondHandle.x, t) < progress ? step : -step;
    return bezier(firstHandle.y, secondHandle.y, t);
}

Values Timeline::at(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& key = *std::prev(next);
    if (next == keys.end() || next->values == key.values)
        return key.values;
    const float share = key.curve.at((time - key.time) / (next->time - key.time));
    Values values = key.values;
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] += (next->values[index] - values[index]) * share;
    return values;
}

} // namespace engine
