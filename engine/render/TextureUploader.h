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
    // False for a texture whose pixels could not be had.
    bool isReady(const Texture& texture) const
    {
        return texture.uploadedTo_ == context_ && texture.glName_ != 0;
    }
    // Binds the texture; a shrunk one is sampled from smaller copies, so that it does not shimmer.
    static void bind(Texture& texture, bool shrunk);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned glName = 0;
    };

    class Upload;

    TextureCache& cache_;
    std::vector<Entry> entries_;
    unsigned context_ = 1;
};

} // namespace engine
