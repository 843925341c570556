#pragma once

#include "engine/render/TextureCache.h"

namespace engine {

// Keeps the drawing context's textures in step with those the game holds.
class TextureUploader {
public:
    explicit TextureUploader(TextureCache& cache) : cache_(cache) {}

    // Frees what is no longer held and uploads what is new, decoding on several cores.
    void synchronise();
    void contextLost();
    bool isReady(const Texture& texture) const
    {
        return texture.uploadedTo_ == context_ && texture.levelsReady_ > 0;
    }
    // Binds the texture of this name and gives it room for a picture. Throws AssetError if that is too large.
    static void allocate(unsigned glName, int width, int height);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        Texture::Levels glNames{};
    };

    class Upload;

    TextureCache& cache_;
    std::vector<Entry> entries_;
    unsigned context_ = 1;
};

} // namespace engine
