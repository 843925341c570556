#pragma once

#include "engine/image/Image.h"

#include <string>

namespace engine {

// How letters are filled, and drawn round; a width of 0 draws no outline. Outline widths are in ems.
struct TextStyle {
    Colour fill;
    Colour outline{0, 0, 0, 0};
    float outlineWidth = 0;
};

// One line (or several, centred) of text on clear, white unless styled, shaped for its script. `font` is a
// platform name such as "Marker Felt" or "Arial Bold"; `size` is the height of its em in pixels. Never
// smaller than 1 by 1.
Image drawText(const std::string& text, const std::string& font, float size, const TextStyle& style = {});

} // namespace engine
