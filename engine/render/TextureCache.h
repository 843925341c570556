#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <vector>

namespace engine {

class TextureCache {
public:
    // The texture of a picture asset. A missing or damaged one is reported and gives null.
    TexturePtr get(const std::string& file);
    // Makes a texture that is not a file known to the renderer; every texture must come from here or get().
    void adopt(const TexturePtr& texture);

    // Drops the cache's own references; what is in use stays.
    void removeAll() { kept_.clear(); }
    void removeUnused();

    // The textures made since the last call.
    std::vector<std::weak_ptr<Texture>> takeNew();
    // The same, leaving them to be taken.
    const std::vector<std::weak_ptr<Texture>>& peekNew() const { return new_; }

private:
    std::map<std::string, std::weak_ptr<Texture>> known_;
    std::map<std::string, TexturePtr> kept_;
    std::vector<std::weak_ptr<Texture>> new_;
};

// The texture cache of the running engine.
TextureCache& textures();

} // namespace engine
