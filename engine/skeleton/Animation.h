#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// An angle, an x and y, a colour from 0 to 1, or the number of an attachment.
using Values = std::array<float, 4>;

// How a value goes from one key to the next.
struct Curve {
    enum class Shape { Linear, Stepped, Bezier };

    Shape shape = Shape::Linear;
    Vec2 firstHandle;
    Vec2 secondHandle;

    // The share of the change that is made after this share of the time.
    float at(float progress) const;
};

struct Key {
    float time = 0;
    Values values{};
    Curve curve;
};

// One property of one bone or slot over time. A bone's values are relative to its set-up pose.
struct Timeline {
    enum class Property { Rotate, Translate, Scale, Attachment, Colour };

    Property property = Property::Rotate;
    int target = 0;
    std::vector<Key> keys; // in order of time; never empty

    // `time` must not be before the first key.
    Values at(float time) const;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

} // namespace engine
