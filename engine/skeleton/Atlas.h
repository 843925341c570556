#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

struct AtlasRegion {
    TexturePtr page;
    Rect area; // in pixels from the page's top left
};

using Atlas = std::map<std::string, AtlasRegion>;

// Reads the text of an atlas file and fetches its pages. Throws AssetError.
Atlas readAtlas(const std::string& text);

} // namespace engine
