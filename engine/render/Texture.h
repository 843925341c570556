#pragma once

#include "engine/image/Image.h"
#include "engine/render/Coverage.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture that can be drawn. It knows how to get its pixels again, so the renderer fetches them only when
// a frame is drawn, keeps no copy, and brings them back after the drawing context is lost.
class Texture {
public:
    // May be called on any thread, and may throw AssetError.
    using Source = std::function<RowReader()>;
    // Rows from `top` down that can be had apart from the rest, so that the parts of a picture come at once.
    struct Part {
        int top = 0;
        Source source;
    };

    // The parts, from the top down, start with the first row.
    Texture(std::string name, Size size, std::vector<Part> parts)
        : name_(std::move(name)), size_(size), parts_(std::move(parts))
    {
    }
    Texture(std::string name, Size size, Source source)
        : Texture(std::move(name), size, {{0, std::move(source)}})
    {
    }
    Texture(std::string name, const Image& image)
        : Texture(std::move(name), image.size(), [image] { return rowsOf(image); })
    {
    }
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // A texture held back is sent to the drawing context only once it is drawn, or after it is let go of.
    void holdBack() { sending_ = Sending::WhenDrawn; }
    // Let go of, it is sent as soon as it is drawn and otherwise a few frames later, one texture a frame, so
    // that the frame that first shows a scene sends only the pictures it shows.
    void letGo()
    {
        if (sending_ == Sending::WhenDrawn)
            sending_ = Sending::Soon;
    }

protected:
    // The source has new pixels to give.
    void invalidate()
    {
        uploadedTo_ = 0;
        serial_ = nextSerial();
    }

private:
    friend class TextureUploader;
    friend class Renderer;

    static std::uint64_t nextSerial()
    {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    // Level 0 is the picture, and each further one, made when it is first needed, is half the one before.
    static constexpr int kLevels = 5;
    using Levels = std::array<unsigned, kLevels>;

    std::string name_;
    Size size_;
    std::vector<Part> parts_;

    enum class Sending { Now, WhenDrawn, Soon };

    unsigned uploadedTo_ = 0; // which drawing context holds the pixels; 0 for none
    Sending sending_ = Sending::Now;
    Levels glNames_{};
    int levelsReady_ = 0; // 0 when the pixels could not be had
    // The frame in which each level was last drawn: the halved ones are let go of once none has drawn them
    // for a while, and made again, exactly as before, when they are drawn once more.
    std::array<std::uint64_t, kLevels> levelDrawn_{};
    Coverage coverage_;
    // Tells these pixels from those of any other texture, or of this one before it changed.
    std::uint64_t serial_ = nextSerial();
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
