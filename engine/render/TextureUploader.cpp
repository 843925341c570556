#include "engine/render/TextureUploader.h"

#include "engine/base/Assets.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <deque>
#include <future>
#include <utility>

namespace engine {
namespace {

// More would be faster still, but each holds a whole picture in memory.
constexpr std::size_t kDecodersAtOnce = 4;

struct Decoded {
    Image image;
    Coverage coverage;
};

Decoded decode(const Texture::Source& source)
{
    Image image = source();
    for (Colour& pixel : image.pixels) {
        if (pixel.a == 255)
            continue;
        const auto premultiplied = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {premultiplied(pixel.r), premultiplied(pixel.g), premultiplied(pixel.b), pixel.a};
    }
    Coverage coverage = Coverage::of(image);
    return {std::move(image), std::move(coverage)};
}

bool contextMipmapsAnySize()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

} // namespace

void TextureUploader::synchronise()
{
    for (auto& texture : cache_.takeNew())
        entries_.push_back({std::move(texture)});
    std::erase_if(entries_, [](const Entry& entry) {
        if (entry.texture.expired())
            glDeleteTextures(1, &entry.glName);
        return entry.texture.expired();
    });

    std::deque<std::pair<Entry*, std::future<Decoded>>> decoding;
    const auto finishOldest = [&] {
        auto [entry, result] = std::move(decoding.front());
        decoding.pop_front();
        Texture& texture = *entry->texture.lock();
        texture.uploadedTo_ = context_;
        texture.glName_ = 0;
        try {
            Decoded decoded = result.get();
            texture.coverage_ = std::move(decoded.coverage);
            upload(*entry, texture, decoded.image);
        } catch (const std::exception& error) {
            reportBadAsset(texture.name(), error.what());
        }
    };
    for (Entry& entry : entries_) {
        const TexturePtr texture = entry.texture.lock();
        if (texture->uploadedTo_ == context_)
            continue;
        if (decoding.size() == kDecodersAtOnce)
            finishOldest();
        decoding.emplace_back(&entry, std::async(std::launch::async, decode, std::cref(texture->source_)));
    }
    while (!decoding.empty())
        finishOldest();
}

void TextureUploader::upload(Entry& entry, Texture& texture, const Image& image)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (std::max(image.width, image.height) > largest)
        throw AssetError("the picture is too large for this graphics card");
    if (entry.glName == 0)
        glGenTextures(1, &entry.glName);
    glBindTexture(GL_TEXTURE_2D, entry.glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    texture.glName_ = entry.glName;
    texture.hasMipmaps_ = texture.samplesMipmaps_ = false;
    mayMipmap_ = contextMipmapsAnySize();
}

void TextureUploader::contextLost()
{
    ++context_;
    for (Entry& entry : entries_)
        entry.glName = 0;
}

void TextureUploader::bind(Texture& texture, bool shrunk) const
{
    glBindTexture(GL_TEXTURE_2D, texture.glName_);
    shrunk = shrunk && mayMipmap_;
    if (shrunk && !std::exchange(texture.hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(texture.samplesMipmaps_, shrunk) != shrunk)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace engine
