#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Text.h"

namespace engine {

// A text, white until it is given a colour or a style.
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& font, float size)
    {
        return make<Label>(text, font, size);
    }
    Label(const std::string& text, std::string font, float size);

    void setText(const std::string& text);
    // Draws the text again in these colours, with its outline if it has one.
    void setStyle(const TextStyle& style);

private:
    std::string font_;
    float size_;
    std::string text_;
    TextStyle style_;
};

} // namespace engine
