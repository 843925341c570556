#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <vector>

namespace engine {

class TextureCache;
class TextureUploader;

// Draws pictures with OpenGL ES 2 into the host's current context, in as few batches as their order allows.
// Transforms lead to design units; whatever is off screen or transparent is skipped.
class Renderer {
public:
    explicit Renderer(TextureCache& cache);
    ~Renderer();

    // Draws one frame of `width` by `height` pixels into the bound framebuffer, stretching `design` over it.
    void drawFrame(int width, int height, Size design, const std::function<void()>& paint);
    // The same into a new picture.
    Image drawImage(int width, int height, Size design, const std::function<void()>& paint);
    // What the bound framebuffer holds.
    static Image readPixels(int width, int height);
    // The old context is gone with all that was in it.
    void contextLost();

    // The whole texture, with its lower left corner at the origin and a unit to each pixel.
    void drawPicture(Texture& texture, const Transform& transform, Colour tint);
    // `source`, in pixels from the texture's top left, stretched over `target`.
    void drawRegion(Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                    Colour tint);
    // Covers the whole frame.
    void fill(Colour colour);

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Colour colour;
    };
    struct Batch {
        Texture* texture = nullptr;
        bool blended = true;
        int level = 0;

        bool operator==(const Batch&) const = default;
    };

    void createProgram();
    void addQuad(const Batch& batch, const Rect& source, const Rect& target, const Transform& transform,
                 Colour tint);
    int levelFor(const Transform& transform, Vec2 unitsPerTexel) const;
    static void addLevel(Texture& texture);
    static void drawTriangles(unsigned glName, std::span<const Vertex> vertices);
    void flush();

    std::unique_ptr<TextureUploader> uploader_;
    TexturePtr white_;
    unsigned program_ = 0;
    Rect screen_;
    Vec2 pixelsPerUnit_;
    Batch batch_;
    std::vector<Vertex> vertices_;
};

} // namespace engine
