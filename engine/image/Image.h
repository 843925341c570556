#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <vector>

namespace engine {

// Pixels in rows from the top down, with straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// These read PNG and JPEG files, throw AssetError, and may be called from any thread.
Size readImageSize(const std::filesystem::path& file); // decodes nothing
Image readImage(const std::filesystem::path& file);

// Logs the reason and returns false when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file);

} // namespace engine
