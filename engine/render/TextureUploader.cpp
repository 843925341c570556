#include "engine/render/TextureUploader.h"

#include "engine/base/Assets.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <array>
#include <list>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kMostDecoders = 8;
// Pictures travel in bands of about this many pixels, a few of them on the way from each decoder at once, so
// that a decoder goes on while its last band waits to be sent: memory for whole pictures is slower to get
// than they are to decode.
constexpr int kBandPixels = 128 * 1024;
constexpr std::size_t kBandsAhead = 2;
// Drawing frees blocks of all sizes too, which stay with the process until they are given back.
constexpr int kFramesBetweenReturns = 60;
// A texture let go of is not sent in the frame that may show it first, which has enough to send, nor in the
// one after.
constexpr int kFramesBeforeSendingLetGo = 2;
// A software renderer keeps the textures that its finished frames drew until it takes up again the room it
// kept for those frames, and it takes the first free room first: what frames kept waiting behind others drew
// stays until as many are on their way at once again. Small frames sent in a row make it take up that room;
// this many let go of nearly all that 64 do, at a tenth of the time.
constexpr int kSmallFramesToLetGo = 8;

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
// A software renderer takes smaller blocks for each frame and frees them once it is drawn. A few megabytes
// free at the top of the heap are kept, rather than given back at every frame and taken again at the next.
void mapLargeBlocks()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
#endif
}

} // namespace

// Whatever is shared by the parts of one picture.
struct TextureUploader::Picture {
    Picture(TexturePtr picture, int parts)
        : texture(std::move(picture)),
          survey(static_cast<int>(texture->size().width), static_cast<int>(texture->size().height)),
          partsLeft(parts)
    {
    }

    // On the engine's thread.
    TexturePtr texture;
    bool allocated = false;
    std::string error;

    // What the decoders find, each adding to it in turn; the last of them works the coverage out, so that the
    // engine's thread need not.
    std::mutex mutex;
    CoverageSurvey survey;
    int partsLeft;
    std::string decodingError;
    Coverage coverage;
};

// Rows of a picture that a decoder has ready; no pixels once its part is done.
struct TextureUploader::Band {
    Upload* upload = nullptr;
    std::vector<Colour>* pixels = nullptr;
    int top = 0;
    int rows = 0;
    bool pictureDone = false; // with the last of its parts
};

// Where the decoders leave their bands for this thread, which alone may send them to the context.
struct TextureUploader::Handover {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<Band> ready;
};

// One part of a picture on its way to the context. A decoder fills its bands one after another, and waits
// only when all of them are still to be sent.
class TextureUploader::Upload {
public:
    using Buffers = std::array<std::vector<Colour>, kBandsAhead>;

    Upload(std::shared_ptr<Picture> picture, std::size_t part, Handover& handover, Buffers buffers)
        : picture_(std::move(picture)), width_(static_cast<int>(picture_->texture->size().width)),
          survey_(width_, static_cast<int>(picture_->texture->size().height)), buffers_(std::move(buffers)),
          handover_(handover)
    {
        const auto& parts = picture_->texture->parts_;
        top_ = parts[part].top;
        bottom_ = part + 1 < parts.size() ? parts[part + 1].top
                                          : static_cast<int>(picture_->texture->size().height);
        source_ = parts[part].source;
        for (std::vector<Colour>& buffer : buffers_) {
            // Here rather than on a decoder, whose own heap would keep the memory afterwards.
            buffer.reserve(static_cast<std::size_t>(std::min(bandRows(), bottom_ - top_)) * width_);
            free_.push_back(&buffer);
        }
    }

    // On a decoder. Once it has said that the part is done it no longer touches this.
    void decode()
    {
        try {
            const RowReader readRows = source_();
            for (int top = top_, rows = 0; top < bottom_; top += rows) {
                rows = std::min(bandRows(), bottom_ - top);
                std::vector<Colour>& band = takeFreeBuffer();
                band.resize(static_cast<std::size_t>(rows) * width_);
                readRows(band);
                for (int row = 0; row < rows; ++row)
                    survey_.addRow(top + row,
                                   std::span(band).subspan(static_cast<std::size_t>(row) * width_, width_));
                for (Colour& pixel : band) {
                    if (pixel.a != 255)
                        pixel = pixel.premultiplied();
                }
                post({this, &band, top, rows});
            }
        } catch (const std::exception& error) {
            error_ = error.what();
        }
        bool pictureDone = false;
        {
            Picture& picture = *picture_;
            const std::scoped_lock lock(picture.mutex);
            picture.survey.add(survey_);
            if (picture.decodingError.empty())
                picture.decodingError = error_;
            pictureDone = --picture.partsLeft == 0;
            if (pictureDone && picture.decodingError.empty())
                picture.coverage = picture.survey.result();
        }
        post({this, nullptr, 0, 0, pictureDone});
    }

    // On the engine's thread: the band is in the context, so its buffer may be filled again.
    void sent(std::vector<Colour>& buffer)
    {
        const std::scoped_lock lock(handover_.mutex);
        free_.push_back(&buffer);
        freed_.notify_one();
    }

    // On the engine's thread, once the last part of the picture is done.
    void finishPicture()
    {
        Picture& picture = *picture_;
        const std::string& error = picture.error.empty() ? picture.decodingError : picture.error;
        if (error.empty()) {
            picture.texture->coverage_ = std::move(picture.coverage);
            picture.texture->levelsReady_ = 1;
        } else {
            reportBadAsset(picture.texture->name(), error);
        }
    }

    Picture& picture() const { return *picture_; }
    int width() const { return width_; }
    Buffers takeBuffers() { return std::move(buffers_); }

private:
    int bandRows() const { return kBandPixels / width_ + 1; }

    std::vector<Colour>& takeFreeBuffer()
    {
        std::unique_lock lock(handover_.mutex);
        freed_.wait(lock, [this] { return !free_.empty(); });
        std::vector<Colour>* buffer = free_.back();
        free_.pop_back();
        return *buffer;
    }

    // The engine's thread is woken while the lock is held, for once it has the band this may be gone.
    void post(const Band& band)
    {
        const std::scoped_lock lock(handover_.mutex);
        handover_.ready.push_back(band);
        handover_.posted.notify_one();
    }

    std::shared_ptr<Picture> picture_;
    int width_;
    int top_ = 0;
    int bottom_ = 0;
    Texture::Source source_;
    CoverageSurvey survey_;
    Buffers buffers_;
    std::string error_;
    Handover& handover_;
    std::vector<std::vector<Colour>*> free_; // guarded by the handover's mutex
    std::condition_variable freed_;
};

TextureUploader::TextureUploader(TextureCache& cache)
    : cache_(cache), handover_(std::make_unique<Handover>()), decoders_(kMostDecoders)
{
    mapLargeBlocks();
}

TextureUploader::~TextureUploader() = default;

void TextureUploader::synchronise()
{
    update(true);
}

void TextureUploader::sendDrawn()
{
    update(false);
}

void TextureUploader::update(bool sendOneLetGo)
{
    for (auto& made : cache_.takeNew()) {
        if (const TexturePtr texture = made.lock())
            entries_.push_back({.texture = texture, .size = texture->size()});
    }
    const auto freed = std::erase_if(entries_, [this](const Entry& entry) {
        if (entry.texture.expired())
            recycle(entry);
        return entry.texture.expired();
    });
    if (freed > 0 || ++framesSinceReturn_ >= kFramesBetweenReturns) {
        // Before the pictures that take their place.
        if (freed > 0)
            letGoOfFinishedFrames();
        returnFreedMemory();
        framesSinceReturn_ = 0;
    }

    std::vector<TexturePtr> wanted;
    Entry* letGo = nullptr;
    for (Entry& entry : entries_) {
        TexturePtr texture = entry.texture.lock();
        if (texture->sending_ == Texture::Sending::Soon && sendOneLetGo &&
            ++entry.framesLetGo > kFramesBeforeSendingLetGo && !letGo)
            letGo = &entry;
        if (texture->sending_ != Texture::Sending::Now)
            continue;
        if (std::exchange(texture->uploadedTo_, context_) != context_)
            wanted.push_back(prepare(entry, std::move(texture)));
    }
    if (wanted.empty() && letGo) {
        TexturePtr texture = letGo->texture.lock();
        texture->sending_ = Texture::Sending::Now;
        if (std::exchange(texture->uploadedTo_, context_) != context_)
            wanted.push_back(prepare(*letGo, std::move(texture)));
    }
    if (!wanted.empty()) {
        dropRecycled();
        upload(std::move(wanted));
    }
}

void TextureUploader::letGoOfFinishedFrames()
{
    glFinish();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    GLuint picture = 0;
    glGenTextures(1, &picture);
    allocate(picture, 1, 1);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glDisable(GL_SCISSOR_TEST);
    for (int frame = 0; frame < kSmallFramesToLetGo; ++frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glFlush();
    }
    glFinish();
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &picture);
}

TexturePtr TextureUploader::prepare(Entry& entry, TexturePtr texture)
{
    if (entry.glNames[0] == 0) {
        const auto same = std::ranges::find(recycled_, entry.size, &Recycled::size);
        if (same == recycled_.end()) {
            glGenTextures(Texture::kLevels, entry.glNames.data());
        } else {
            entry.glNames[0] = same->glName;
            glGenTextures(Texture::kLevels - 1, &entry.glNames[1]);
            recycled_.erase(same);
        }
    }
    texture->glNames_ = entry.glNames;
    texture->levelsReady_ = 0;
    return texture;
}

void TextureUploader::recycle(const Entry& entry)
{
    if (entry.glNames[0] == 0)
        return;
    recycled_.push_back({entry.size, entry.glNames[0]});
    glDeleteTextures(Texture::kLevels - 1, &entry.glNames[1]);
}

void TextureUploader::dropRecycled()
{
    if (recycled_.empty())
        return;
    for (const Recycled& picture : std::exchange(recycled_, {}))
        glDeleteTextures(1, &picture.glName);
    letGoOfFinishedFrames();
    returnFreedMemory();
}

void TextureUploader::upload(std::vector<TexturePtr> textures)
{
    // The largest take longest, so they start first.
    std::ranges::stable_sort(textures, std::greater{}, [](const TexturePtr& texture) {
        return texture->size().width * texture->size().height / static_cast<float>(texture->parts_.size());
    });
    std::vector<std::shared_ptr<Picture>> pictures;
    std::vector<std::pair<std::shared_ptr<Picture>, std::size_t>> parts;
    for (TexturePtr& texture : textures) {
        const std::size_t count = texture->parts_.size();
        auto& picture =
            pictures.emplace_back(std::make_shared<Picture>(std::move(texture), static_cast<int>(count)));
        for (std::size_t part = 0; part < count; ++part)
            parts.emplace_back(picture, part);
    }

    // No more than the decoders can work on, so that only their bands take memory; the buffers go from one
    // part to the next.
    std::list<Upload> underway;
    std::vector<Upload::Buffers> spare;
    auto next = parts.begin();
    const auto start = [&] {
        for (; next != parts.end() && underway.size() < decoders_.count(); ++next) {
            Upload::Buffers buffers;
            if (!spare.empty()) {
                buffers = std::move(spare.back());
                spare.pop_back();
            }
            Upload& upload =
                underway.emplace_back(std::move(next->first), next->second, *handover_, std::move(buffers));
            decoders_.run([&upload] { upload.decode(); });
        }
    };
    start();
    // While no band is ready, the memory for the next pictures is got.
    auto unallocated = pictures.begin();
    while (!underway.empty()) {
        Band band;
        {
            std::unique_lock lock(handover_->mutex);
            if (handover_->ready.empty() && unallocated != pictures.end()) {
                lock.unlock();
                allocate(**unallocated++);
                continue;
            }
            handover_->posted.wait(lock, [this] { return !handover_->ready.empty(); });
            band = handover_->ready.front();
            handover_->ready.pop_front();
        }
        if (band.pixels) {
            send(band);
            band.upload->sent(*band.pixels);
            continue;
        }
        // Its decoder is done with it: the last thing it did was to let go of the handover.
        if (band.pictureDone)
            band.upload->finishPicture();
        spare.push_back(band.upload->takeBuffers());
        underway.remove_if([&band](const Upload& upload) { return &upload == band.upload; });
        start();
    }
}

void TextureUploader::allocate(Picture& picture)
{
    if (std::exchange(picture.allocated, true))
        return;
    const Size size = picture.texture->size();
    try {
        allocate(picture.texture->glNames_[0], static_cast<int>(size.width), static_cast<int>(size.height));
    } catch (const AssetError& error) {
        picture.error = error.what();
    }
}

void TextureUploader::send(const Band& band)
{
    Picture& picture = band.upload->picture();
    allocate(picture);
    if (!picture.error.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, picture.texture->glNames_[0]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.top, band.upload->width(), band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels->data());
}

void TextureUploader::contextLost()
{
    ++context_;
    recycled_.clear();
    for (Entry& entry : entries_)
        entry.glNames = {};
}

void TextureUploader::dropLevelsDrawnBefore(std::uint64_t frame)
{
    for (Entry& entry : entries_) {
        const TexturePtr texture = entry.texture.lock();
        if (!texture || texture->uploadedTo_ != context_)
            continue;
        // A name of its own again: a level whose picture is only replaced keeps its memory until it is used.
        for (int& level = texture->levelsReady_; level > 1 && texture->levelDrawn_[level - 1] < frame;) {
            unsigned& name = entry.glNames[--level];
            glDeleteTextures(1, &name);
            glGenTextures(1, &name);
            texture->glNames_[level] = name;
        }
    }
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
