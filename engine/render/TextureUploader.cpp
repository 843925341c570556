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
// Drawing frees blocks of all sizes too, which stay with the process until they are given back.
constexpr int kFramesBetweenReturns = 60;

// A software renderer keeps its textures on the heap, which would otherwise grow with the holes they leave.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Blocks as large as a picture are mapped each on its own, so that the memory goes back as soon as the
// picture is freed, on whichever thread, and scene after scene cannot scatter them over the heap. Left alone,
// the allocator would keep ever larger blocks on the heap once one had been freed.
void mapLargeBlocks()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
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

// One part of a picture on its way to the context. A decoder fills one band at a time and waits while it is
// sent.
class TextureUploader::Upload {
public:
    // Whatever is shared by the parts of one picture.
    struct Picture {
        TexturePtr texture;
        CoverageSurvey survey;
        int partsLeft = 0;
        bool allocated = false;
        std::string error;
    };

    Upload(std::shared_ptr<Picture> picture, std::size_t part, Handover& handover)
        : picture_(std::move(picture)), width_(static_cast<int>(picture_->texture->size().width)),
          survey_(width_, static_cast<int>(picture_->texture->size().height)), handover_(handover)
    {
        const auto& parts = picture_->texture->parts_;
        top_ = parts[part].top;
        bottom_ = part + 1 < parts.size() ? parts[part + 1].top
                                          : static_cast<int>(picture_->texture->size().height);
        source_ = parts[part].source;
        // Here rather than on a decoder, whose own heap would keep the memory afterwards.
        band_.reserve(static_cast<std::size_t>(std::min(bandRows(), bottom_ - top_)) * width_);
    }

    // On a decoder.
    void decode()
    {
        try {
            const RowReader readRows = source_();
            for (; top_ < bottom_; top_ += rows_) {
                rows_ = std::min(bandRows(), bottom_ - top_);
                band_.resize(static_cast<std::size_t>(rows_) * width_);
                readRows(band_);
                for (int row = 0; row < rows_; ++row)
                    survey_.addRow(top_ + row,
                                   std::span(band_).subspan(static_cast<std::size_t>(row) * width_, width_));
                for (Colour& pixel : band_) {
                    if (pixel.a != 255)
                        pixel = pixel.premultiplied();
                }
                post(true);
            }
        } catch (const std::exception& error) {
            error_ = error.what();
        }
        finished_ = true;
        post(false);
    }

    // On the engine's thread, for each band posted; false once the part is done.
    bool send()
    {
        Picture& picture = *picture_;
        if (finished_) {
            picture.survey.add(survey_);
            if (picture.error.empty())
                picture.error = error_;
            if (--picture.partsLeft > 0)
                return false;
            if (picture.error.empty()) {
                picture.texture->coverage_ = picture.survey.result();
                picture.texture->levelsReady_ = 1;
            } else {
                reportBadAsset(picture.texture->name(), picture.error);
            }
            return false;
        }
        if (!std::exchange(picture.allocated, true)) {
            // Here rather than before decoding, for getting the memory takes about as long as a decoder's
            // work.
            const Size size = picture.texture->size();
            try {
                allocate(picture.texture->glNames_[0], static_cast<int>(size.width),
                         static_cast<int>(size.height));
            } catch (const AssetError& error) {
                picture.error = error.what();
            }
        }
        if (picture.error.empty()) {
            glBindTexture(GL_TEXTURE_2D, picture.texture->glNames_[0]);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top_, width_, rows_, GL_RGBA, GL_UNSIGNED_BYTE,
                            band_.data());
        }
        const std::scoped_lock lock(handover_.mutex);
        waiting_ = false;
        handover_.sent.notify_all();
        return true;
    }

private:
    int bandRows() const { return kBandPixels / width_ + 1; }

    // Hands this over to the engine's thread, and waits until it has been sent if it is a band.
    void post(bool band)
    {
        std::unique_lock lock(handover_.mutex);
        waiting_ = band;
        handover_.ready.push_back(this);
        handover_.posted.notify_one();
        handover_.sent.wait(lock, [this] { return !waiting_; });
    }

    std::shared_ptr<Picture> picture_; // touched on the engine's thread only
    int width_;
    int top_ = 0;
    int bottom_ = 0;
    int rows_ = 0;
    Texture::Source source_;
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
    mapLargeBlocks();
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
    if (freed > 0 || ++framesSinceReturn_ >= kFramesBetweenReturns) {
        returnFreedMemory();
        framesSinceReturn_ = 0;
    }

    std::vector<TexturePtr> wanted;
    for (Entry& entry : entries_) {
        TexturePtr texture = entry.texture.lock();
        if (texture->heldBack_ || std::exchange(texture->uploadedTo_, context_) == context_)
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
        return texture->size().width * texture->size().height / static_cast<float>(texture->parts_.size());
    });
    std::vector<std::pair<std::shared_ptr<Upload::Picture>, std::size_t>> parts;
    for (TexturePtr& texture : textures) {
        const Size size = texture->size();
        const std::size_t count = texture->parts_.size();
        auto picture = std::make_shared<Upload::Picture>(
            Upload::Picture{std::move(texture),
                            CoverageSurvey(static_cast<int>(size.width), static_cast<int>(size.height)),
                            static_cast<int>(count),
                            false,
                            {}});
        for (std::size_t part = 0; part < count; ++part)
            parts.emplace_back(picture, part);
    }

    // No more than the decoders can work on, so that only their bands take memory.
    std::list<Upload> underway;
    auto next = parts.begin();
    const auto start = [&] {
        for (; next != parts.end() && underway.size() < decoders_.count(); ++next) {
            Upload& upload = underway.emplace_back(std::move(next->first), next->second, *handover_);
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
