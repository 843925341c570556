#pragma once

namespace engine {

// Pixels of a surface, counted from its lower left corner; right and top are outside.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelBox&) const = default;
};

// The framebuffer a frame is drawn into, as its host has it.
struct Surface {
    int width = 0;
    int height = 0;
    // How many frames ago what it holds was drawn: 1 if it holds the frame before this one, 0 if that is not
    // known and it may hold anything.
    int age = 0;
};

} // namespace engine
