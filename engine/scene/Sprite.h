#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

// A picture, placed by its anchor. One whose file is missing has no size and shows nothing.
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file) { return make<Sprite>(textures().get(file)); }
    explicit Sprite(TexturePtr texture = nullptr);

    // The sprite takes the new picture's size.
    void setPicture(const std::string& file) { setTexture(textures().get(file)); }
    void setTexture(TexturePtr texture);
    // A flip mirrors the picture only: the box and the children stay as they are.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    // Draws no more than this many pixels' width, counted from the left of the box, which stays as it is.
    void setDrawnWidth(float pixels) { drawnWidth_ = pixels; }
    // Draws only this part of the box, in its units from its lower left, as the whole picture would show it
    // there; the box stays as it is.
    void setDrawnPart(const Rect& part) { drawnPart_ = part; }

    std::string contentName() const override { return texture_ ? texture_->name() : std::string(); }
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    TexturePtr texture_;
    bool flipX_ = false;
    bool flipY_ = false;
    float drawnWidth_ = INFINITY;
    std::optional<Rect> drawnPart_;
};

// Many sprites of one picture, which the renderer draws in one go.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& file) { return make<SpriteBatch>(textures().get(file)); }
    explicit SpriteBatch(TexturePtr texture) : texture_(std::move(texture)) {}

    Sprite* addSprite(Vec2 position, int zOrder = 0);

private:
    TexturePtr texture_;
};

} // namespace engine
