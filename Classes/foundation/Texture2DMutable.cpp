/*
 * Keeps two copies of the picture: edits go to one, and the texture gets its rows from the other,
 * which changes only in apply.
 */
#include "Classes/foundation/Texture2DMutable.h"

using namespace engine;

// The base is built first, so the size is read before the image is moved away.
Texture2DMutable::Texture2DMutable(const std::string& name, Image image)
    : Texture(name, image.size(), [this] { return rowsOf(applied_); }), image_(std::move(image)),
      applied_(image_)
{
}

Colour Texture2DMutable::pixelAt(int x, int y) const
{
    return contains(x, y) ? image_.at(x, y) : Colour{0, 0, 0, 0};
}

void Texture2DMutable::setPixelAt(int x, int y, Colour colour)
{
    if (contains(x, y))
        image_.at(x, y) = colour;
}

void Texture2DMutable::apply()
{
    applied_ = image_;
    invalidate();
}
