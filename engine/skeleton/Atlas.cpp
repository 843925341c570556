/*
 * Turns the text of an atlas into page names and named pixel areas. The text is first split into
 * entries, a name with its fields, and these are then walked in order: a page entry loads its
 * texture, and the pictures after it are checked against that texture's size. A failed check
 * throws, so a caller gets a whole atlas or none. The messages leave out the file's name, which
 * the loading code adds when it reports them.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/Assets.h"
#include "engine/render/TextureCache.h"

#include <sstream>

namespace engine {
namespace {

// A line with a name, and the "key: value" lines under it. The first after a blank line is a page.
struct Entry {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> fields;

    bool has(const std::string& key) const { return fields.contains(key); }

    Vec2 pair(const std::string& key) const
    {
        // A missing key reads as empty text, so it fails the extraction below and throws like a
        // malformed value. "2, 76" gives {2, 76}, the space being skipped.
        std::istringstream text(has(key) ? fields.at(key) : "");
        int first = 0;
        int second = 0;
        char comma = 0;
        if (!(text >> first >> comma >> second) || comma != ',')
            throw AssetError("'" + name + "' has no valid " + key);
        return {first, second};
    }
};

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Entry> readEntries(const std::string& text)
{
    std::vector<Entry> entries;
    std::istringstream lines(text);
    // Starting as true makes the first name a page even with no blank line before it.
    bool afterBlank = true;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        const auto colon = line.find(':');
        if (colon != std::string::npos && !entries.empty())
            entries.back().fields[line.substr(0, colon)] = trimmed(line.substr(colon + 1));
        else if (!line.empty())
            entries.push_back({line, afterBlank, {}});
        afterBlank = line.empty();
    }
    return entries;
}

AtlasRegion readRegion(const Entry& entry, int pageIndex, const Texture& page)
{
    const Vec2 corner = entry.pair("xy");
    const Vec2 size = entry.pair("size");
    if (entry.has("rotate") && entry.fields.at("rotate") != "false")
        throw AssetError("'" + entry.name + "' is rotated on its page, which is not supported");
    if (entry.has("orig") && entry.pair("orig") != size)
        throw AssetError("'" + entry.name + "' is trimmed, which is not supported");
    const Rect area{corner.x, corner.y, size.x, size.y};
    if (area.empty() || area.x < 0 || area.y < 0 || area.right() > page.size().width ||
        area.top() > page.size().height)
        throw AssetError("'" + entry.name + "' does not lie on its page");
    return {pageIndex, area};
}

} // namespace

Atlas readAtlas(const std::string& text)
{
    Atlas atlas;
    TexturePtr page;
    for (const Entry& entry : readEntries(text)) {
        if (entry.isPage) {
            page = textures().get(entry.name);
            atlas.pages.push_back(entry.name);
        }
        if (!page)
            throw AssetError("one of its pages cannot be used");
        // The current page was the last one pushed, so its index is size() - 1: pictures after the
        // second page get 1. A repeated name replaces the earlier region.
        if (!entry.isPage)
            atlas.regions[entry.name] = readRegion(entry, static_cast<int>(atlas.pages.size()) - 1, *page);
    }
    if (atlas.regions.empty())
        throw AssetError("it lists no pictures");
    return atlas;
}

} // namespace engine
