#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// Pixels in rows from the top down, with straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Hands out a picture from the top down: each call fills `rows` with the next whole rows, or throws
// AssetError.
using RowReader = std::function<void(std::span<Colour> rows)>;

RowReader rowsOf(Image image);

// These read PNG and JPEG files, throw AssetError, and may be called from any thread.
Size readImageSize(const std::filesystem::path& file); // decodes nothing
Image readImage(const std::filesystem::path& file);
// For a picture known to have this size. A PNG is decoded as its rows are asked for, and never held whole.
RowReader readImageRows(const std::filesystem::path& file, Size size);

// Logs the reason and returns false when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file);

} // namespace engine
