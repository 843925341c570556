#pragma once

#include "engine/image/Image.h"

#include <string>

namespace engine {

// One line (or several, centred) of white text on clear, shaped for its script. `font` is a platform name
// such as "Marker Felt" or "Arial Bold"; `size` is the height of its em in pixels. Never smaller than 1 by 1.
Image drawText(const std::string& text, const std::string& font, float size);

} // namespace engine
