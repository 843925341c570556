#include "engine/render/TextureCache.h"

#include "engine/base/Assets.h"

#include <utility>

namespace engine {

TexturePtr TextureCache::get(const std::string& file)
{
    TexturePtr texture = known_[file].lock();
    if (!texture) {
        try {
            const auto path = assetPath(file);
            const Size size = readImageSize(path);
            texture =
                std::make_shared<Texture>(file, size, [path, size] { return readImageRows(path, size); });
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
    std::erase_if(kept_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(new_, [](const auto& texture) { return texture.expired(); });
}

std::vector<std::weak_ptr<Texture>> TextureCache::takeNew()
{
    return std::exchange(new_, {});
}

} // namespace engine
