#pragma once

#include "engine/image/Image.h"
#include "tests/support/Game.h"

#include <algorithm>
#include <filesystem>
#include <map>

// Whether a baked picture on the screen lets through what lies behind it at that point of the screen.
inline bool isClearAt(const Thing& picture, Vec2 point, bool mirrored = false)
{
    static std::map<std::string, engine::Image> images;
    engine::Image& image = images[picture.name];
    if (image.pixels.empty())
        image = engine::readImage(std::filesystem::path(PEBBLECOVE_BUILT_ASSETS) / picture.name);
    const Rect box = picture.box;
    const float across = mirrored ? box.right() - point.x : point.x - box.x;
    const int column = std::clamp(static_cast<int>(across / box.width * image.width), 0, image.width - 1);
    const int row =
        std::clamp(static_cast<int>((box.top() - point.y) / box.height * image.height), 0, image.height - 1);
    return image.at(column, row).a < 128;
}
