#include "engine/render/TextureUploader.h"

#include "engine/base/Assets.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <future>
#include <list>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kDecodersAtOnce = 6;
// Pictures travel in bands of about this many pixels: memory for whole ones is slower to get than they are to
// decode.
constexpr int kBandPixels = 256 * 1024;

// A software renderer keeps its textures on the heap, which would otherwise grow with the holes they leave.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

// One picture on its way to the context. Each band is decoded on another thread and sent from this one.
class TextureUploader::Upload {
public:
    explicit Upload(TexturePtr texture)
        : texture_(std::move(texture)), width_(static_cast<int>(texture_->size().width)),
          height_(static_cast<int>(texture_->size().height)), survey_(width_, height_)
    {
        decodeNextBand();
    }

    // Sends the band that was being decoded; false when there is no more to do.
    bool advance()
    {
        try {
            if (top_ == 0)
                allocate(texture_->glNames_[0], width_, height_);
            decoded_.get();
        } catch (const std::exception& error) {
            reportBadAsset(texture_->name(), error.what());
            return false;
        }
        glBindTexture(GL_TEXTURE_2D, texture_->glNames_[0]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top_, width_, bandRows(), GL_RGBA, GL_UNSIGNED_BYTE,
                        band_.data());
        top_ += bandRows();
        if (top_ < height_) {
            decodeNextBand();
            return true;
        }
        texture_->coverage_ = survey_.result();
        texture_->levelsReady_ = 1;
        return false;
    }

private:
    int bandRows() const { return std::min(kBandPixels / width_ + 1, height_ - top_); }

    void decodeNextBand()
    {
        band_.resize(bandRows() * width_);
        decoded_ = std::async(std::launch::async, [this] {
            if (!readRows_)
                readRows_ = texture_->source_();
            for (int row = 0; row < bandRows(); ++row) {
                const auto pixels = std::span(band_).subspan(row * width_, width_);
                readRows_(pixels);
                survey_.addRow(top_ + row, pixels);
                for (Colour& pixel : pixels) {
                    if (pixel.a != 255)
                        pixel = pixel.premultiplied();
                }
            }
        });
    }

    TexturePtr texture_;
    int width_;
    int height_;
    int top_ = 0;
    RowReader readRows_;
    CoverageSurvey survey_;
    std::vector<Colour> band_;
    std::future<void> decoded_; // last, so that its thread ends before what it uses
};

void TextureUploader::synchronise()
{
    for (auto& texture : cache_.takeNew())
        entries_.push_back({std::move(texture)});
    const auto freed = std::erase_if(entries_, [](const Entry& entry) {
        if (entry.texture.expired())
            glDeleteTextures(Texture::kLevels, entry.glNames.data());
        return entry.texture.expired();
    });
    if (freed > 0)
        returnFreedMemory();

    std::list<Upload> uploads;
    const auto advanceAll = [&] { uploads.remove_if([](Upload& upload) { return !upload.advance(); }); };
    for (Entry& entry : entries_) {
        const TexturePtr texture = entry.texture.lock();
        if (std::exchange(texture->uploadedTo_, context_) == context_)
            continue;
        if (entry.glNames[0] == 0)
            glGenTextures(Texture::kLevels, entry.glNames.data());
        texture->glNames_ = entry.glNames;
        texture->levelsReady_ = 0;
        while (uploads.size() == kDecodersAtOnce)
            advanceAll();
        uploads.emplace_back(texture);
    }
    while (!uploads.empty())
        advanceAll();
}

void TextureUploader::contextLost()
{
    ++context_;
    for (Entry& entry : entries_)
        entry.glNames = {};
}

void TextureUploader::allocate(unsigned glName, int width, int height)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (std::max(width, height) > largest)
        throw AssetError("the picture is too large for this graphics card");
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

} // namespace engine
