#pragma once

#include "engine/render/Texture.h"

// A texture whose pixels the game can change. Positions count from its top left.
class Texture2DMutable : public engine::Texture {
public:
    Texture2DMutable(const std::string& name, engine::Image image);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < image_.width && y < image_.height; }
    // Outside the picture a pixel reads as clear and cannot be written.
    engine::Colour pixelAt(int x, int y) const;
    void setPixelAt(int x, int y, engine::Colour colour);
    // Changes are seen from the next frame after this.
    void apply();

private:
    engine::Image image_;
    engine::Image applied_;
};
