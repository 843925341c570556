#include "engine/render/TextureUploader.h"

#include "engine/base/Assets.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <list>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kMostDecoders = 8;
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

// Where the decoders leave their bands for this thread, which alone may send them to the context.
struct TextureUploader::Handover {
    std::mutex mutex;
    std::condition_variable posted;
    std::condition_variable sent;
    std::deque<Upload*> ready;
};

// One picture on its way to the context. A decoder fills one band at a time and waits while it is sent.
class TextureUploader::Upload {
public:
    Upload(TexturePtr texture, Handover& handover)
        : texture_(std::move(texture)), width_(static_cast<int>(texture_->size().width)),
          height_(static_cast<int>(texture_->size().height)), survey_(width_, height_), handover_(handover)
    {
        // Here rather than on a decoder, whose own heap would keep the memory afterwards.
        band_.reserve(static_cast<std::size_t>(std::min(bandRows(), height_)) * width_);
    }

    // On a decoder.
    void decode()
    {
        try {
            readRows_ = texture_->source_();
            for (; top_ < height_; top_ += rows_) {
                rows_ = std::min(bandRows(), height_ - top_);
                band_.resize(static_cast<std::size_t>(rows_) * width_);
                for (int row = 0; row < rows_; ++row)
                    prepare(top_ + row,
                            std::span(band_).subspan(static_cast<std::size_t>(row) * width_, width_));
                post(true);
            }
        } catch (const std::exception& error) {
            error_ = error.what();
        }
        finished_ = true;
        post(false);
    }

    // On the engine's thread, for each band posted; false once the picture is done.
    bool send()
    {
        if (finished_) {
            if (error_.empty()) {
                texture_->coverage_ = survey_.result();
                texture_->levelsReady_ = 1;
            } else {
                reportBadAsset(texture_->name(), error_);
            }
            return false;
        }
        glBindTexture(GL_TEXTURE_2D, texture_->glNames_[0]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top_, width_, rows_, GL_RGBA, GL_UNSIGNED_BYTE, band_.data());
        const std::scoped_lock lock(handover_.mutex);
        waiting_ = false;
        handover_.sent.notify_all();
        return true;
    }

private:
    int bandRows() const { return kBandPixels / width_ + 1; }

    void prepare(int y, std::span<Colour> pixels)
    {
        readRows_(pixels);
        survey_.addRow(y, pixels);
        for (Colour& pixel : pixels) {
            if (pixel.a != 255)
                pixel = pixel.premultiplied();
        }
    }

    // Hands this over to the engine's thread, and waits until it has been sent if it is a band.
    void post(bool band)
    {
        std::unique_lock lock(handover_.mutex);
        waiting_ = band;
        handover_.ready.push_back(this);
        handover_.posted.notify_one();
        handover_.sent.wait(lock, [this] { return !waiting_; });
    }

    TexturePtr texture_;
    int width_;
    int height_;
    int top_ = 0;
    int rows_ = 0;
    RowReader readRows_;
    CoverageSurvey survey_;
    std::vector<Colour> band_;
    std::string error_;
    bool finished_ = false;
    bool waiting_ = false;
    Handover& handover_;
};

TextureUploader::TextureUploader(TextureCache& cache)
    : cache_(cache), handover_(std::make_unique<Handover>()), decoders_(kMostDecoders)
{
}

TextureUploader::~TextureUploader() = default;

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

    std::vector<TexturePtr> wanted;
    for (Entry& entry : entries_) {
        TexturePtr texture = entry.texture.lock();
        if (std::exchange(texture->uploadedTo_, context_) == context_)
            continue;
        if (entry.glNames[0] == 0)
            glGenTextures(Texture::kLevels, entry.glNames.data());
        texture->glNames_ = entry.glNames;
        texture->levelsReady_ = 0;
        wanted.push_back(std::move(texture));
    }
    if (!wanted.empty())
        upload(std::move(wanted));
}

void TextureUploader::upload(std::vector<TexturePtr> textures)
{
    // The largest take longest, so they start first.
    std::ranges::stable_sort(textures, std::greater{}, [](const TexturePtr& texture) {
        return texture->size().width * texture->size().height;
    });
    // No more than the decoders can work on, so that only their bands take memory.
    std::list<Upload> underway;
    auto next = textures.begin();
    const auto start = [&] {
        for (; next != textures.end() && underway.size() < decoders_.count(); ++next) {
            try {
                allocate((*next)->glNames_[0], static_cast<int>((*next)->size().width),
                         static_cast<int>((*next)->size().height));
            } catch (const AssetError& error) {
                reportBadAsset((*next)->name(), error.what());
                continue;
            }
            Upload& upload = underway.emplace_back(std::move(*next), *handover_);
            decoders_.run([&upload] { upload.decode(); });
        }
    };
    start();
    while (!underway.empty()) {
        Upload* posted = nullptr;
        {
            std::unique_lock lock(handover_->mutex);
            handover_->posted.wait(lock, [this] { return !handover_->ready.empty(); });
            posted = handover_->ready.front();
            handover_->ready.pop_front();
        }
        if (!posted->send()) {
            // Its decoder is done with it: the last thing it did was to let go of the handover.
            underway.remove_if([posted](const Upload& upload) { return &upload == posted; });
            start();
        }
    }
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
