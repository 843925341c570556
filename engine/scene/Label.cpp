/*
 * Draws text into a texture at 1.5 times its size in units and shows it as a sprite scaled back
 * down, drawing it anew on each change of text or style.
 */
#include "engine/scene/Label.h"

namespace engine {

Label::Label(const std::string& text, std::string font, float size) : font_(std::move(font)), size_(size)
{
    setText(text);
}

void Label::setText(const std::string& text)
{
    constexpr float kPixelsPerUnit = 1.5F; // the screen is usually stretched
    text_ = text;
    auto texture = std::make_shared<Texture>(text, drawText(text, font_, size_ * kPixelsPerUnit, style_));
    const Size pixels = texture->size();
    textures().adopt(texture);
    setTexture(std::move(texture));
    // Must follow setTexture(), which sets the size in pixels: a picture 90 wide gets a box 60
    // wide.
    setContentSize({pixels.width / kPixelsPerUnit, pixels.height / kPixelsPerUnit});
}

void Label::setStyle(const TextStyle& style)
{
    style_ = style;
    setText(text_);
}

} // namespace engine
