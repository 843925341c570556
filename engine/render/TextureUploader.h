#pragma once

#include "engine/base/Workers.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Keeps the drawing context's textures in step with those the game holds.
class TextureUploader {
public:
    explicit TextureUploader(TextureCache& cache);
    ~TextureUploader();

    // At the start of a frame: frees what is no longer held and uploads what is new, decoding on several
    // cores, or else one texture that was let go of lazily.
    void synchronise();
    // Uploads what was held back and is now drawn.
    void sendDrawn();
    // Frees the pictures kept for successors of their size that did not come. Before any other texture takes
    // memory, so that the two are not held at once.
    void dropRecycled();
    void contextLost();
    bool isReady(const Texture& texture) const
    {
        return texture.uploadedTo_ == context_ && texture.levelsReady_ > 0;
    }
    // Frees the halved levels on top of each texture that no frame has drawn since `frame`.
    void dropLevelsDrawnBefore(std::uint64_t frame);
    // Binds the texture of this name and gives it room for a picture. Throws AssetError if that is too large.
    static void allocate(unsigned glName, int width, int height);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        Texture::Levels glNames{};
        int framesLetGo = 0;
        Size size;
    };
    // The picture of a texture that is gone, whose memory one of the same size can take over: the driver
    // would otherwise clear new memory, which costs more than filling it.
    struct Recycled {
        Size size;
        unsigned glName = 0;
    };

    class Upload;
    struct Picture;
    struct Band;
    struct Handover;

    void update(bool sendOneLetGo);
    // Waits for the frames drawn so far, and makes the context let go of the freed textures that they drew.
    static void letGoOfFinishedFrames();
    // Gives the texture its names in the context, and counts it as not yet there.
    TexturePtr prepare(Entry& entry, TexturePtr texture);
    void recycle(const Entry& entry);
    void upload(std::vector<TexturePtr> textures);
    // Gets the memory for the picture once, or says why it cannot be had.
    static void allocate(Picture& picture);
    static void send(const Band& band);

    TextureCache& cache_;
    std::vector<Entry> entries_;
    std::vector<Recycled> recycled_;
    unsigned context_ = 1;
    int framesSinceReturn_ = 0;
    std::unique_ptr<Handover> handover_;
    Workers decoders_; // last, so that its threads end before what they use
};

} // namespace engine
