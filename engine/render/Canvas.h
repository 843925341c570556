#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// What nodes draw on: the renderer, or anything else that takes a frame's pictures in order.
class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    // The whole texture, with its lower left corner at the origin and a unit to each pixel.
    virtual void drawPicture(Texture& texture, const Transform& transform, Colour tint) = 0;
    // `source`, in pixels from the texture's top left, stretched over `target`.
    virtual void drawRegion(Texture& texture, const Rect& source, const Rect& target,
                            const Transform& transform, Colour tint) = 0;
    // Covers the whole frame.
    virtual void fill(Colour colour) = 0;
};

} // namespace engine
