#pragma once

#include "engine/image/Image.h"

#include <vector>

namespace engine {

// Where a picture has anything to draw, and where that needs no blending. In pixels from its top left.
struct Coverage {
    Rect bounds;
    std::vector<Rect> opaque;
    std::vector<Rect> blended;

    static Coverage of(const Image& image);
};

} // namespace engine
