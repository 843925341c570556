#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A value from which each particle strays by up to `variance` either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

// Red, green and blue, from 0 to 1.
using Tint = std::array<float, 3>;

// What a particle file says. Times are in seconds and angles in degrees.
struct Emitter {
    std::string picture;
    std::size_t capacity = 0;
    float duration = 0; // negative for no end
    float rate = 0;
    Vec2 gravity;
    Vec2 spread;
    Varied life;
    Varied direction; // anticlockwise from the right
    Varied speed;
    Varied startSize;
    Varied endSize; // negative to keep the start size
    Varied startSpin;
    Varied endSpin;
    std::array<Varied, 4> startColour;
    std::array<Varied, 4> endColour;
    std::vector<Tint> tints;      // each particle's colours are multiplied by one of them
    bool movesWithParent = false; // otherwise particles stay where they are on the screen

    // A missing or damaged file is reported and gives nothing.
    static std::optional<Emitter> load(const std::string& file);
};

} // namespace engine
