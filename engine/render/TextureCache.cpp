/*
 * Hands out one shared texture per picture file and queues new ones for whoever calls takeNew().
 * get() looks for a live texture through a weak reference, makes one on a miss, and either way
 * holds a strong reference until removeAll() or removeUnused() drops it. While anything else still
 * holds the texture, a later get() finds the same one rather than loading it twice.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Assets.h"

#include <utility>

namespace engine {
namespace {

// A large picture is also baked in strips, "name.strip0.png" and on, each decoded on a core of its own. The
// strips are used only when they make up the picture exactly.
std::vector<Texture::Part> partsOf(const std::string& file, Size size)
{
    const auto source = [](const std::filesystem::path& path, Size partSize) {
        return [path, partSize] { return readImageRows(path, partSize); };
    };
    const std::string stem = std::filesystem::path(file).replace_extension().string();
    std::vector<Texture::Part> strips;
    float top = 0;
    for (int index = 0; top < size.height; ++index) {
        const auto path = assetPath(stem + ".strip" + std::to_string(index) + ".png");
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing))
            break;
        Size strip;
        try {
            strip = readImageSize(path);
        } catch (const AssetError&) {
            break;
        }
        if (strip.width != size.width)
            break;
        strips.push_back({static_cast<int>(top), source(path, strip)});
        top += strip.height;
    }
    // Strips of 400, 400 and 200 rows start at 0, 400 and 800 and make up a height of 1000;
    // without the third the sum stays at 800 and the whole file is used.
    if (strips.size() > 1 && top == size.height)
        return strips;
    return {{0, source(assetPath(file), size)}};
}

} // namespace

TexturePtr TextureCache::get(const std::string& file)
{
    TexturePtr texture = known_[file].lock();
    if (!texture) {
        try {
            const Size size = readImageSize(assetPath(file));
            texture = std::make_shared<Texture>(file, size, partsOf(file, size));
        } catch (const AssetError& error) {
            reportBadAsset(file, error.what());
            return nullptr;
        }
        known_[file] = texture;
        adopt(texture);
    }
    return kept_[file] = texture;
}

void TextureCache::adopt(const TexturePtr& texture)
{
    new_.push_back(texture);
}

void TextureCache::removeUnused()
{
    // A count of 1 is the reference in kept_ itself. These go first, so that a texture freed here
    // has already expired when new_ is swept.
    std::erase_if(kept_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(new_, [](const auto& texture) { return texture.expired(); });
}

std::vector<std::weak_ptr<Texture>> TextureCache::takeNew()
{
    return std::exchange(new_, {});
}

} // namespace engine
