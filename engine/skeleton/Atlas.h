#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AtlasRegion {
    int page = 0; // which of the atlas's pages
    Rect area;    // in pixels from the page's top left
};

// Only the names of the pages: whoever draws holds their pictures, so that they go when nothing shows them.
struct Atlas {
    std::vector<std::string> pages;
    std::map<std::string, AtlasRegion> regions;
};

// Reads the text of an atlas file and checks its pages. Throws AssetError.
Atlas readAtlas(const std::string& text);

} // namespace engine
