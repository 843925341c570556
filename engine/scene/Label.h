#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A text, white until it is given a colour.
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& font, float size)
    {
        return make<Label>(text, font, size);
    }
    Label(const std::string& text, std::string font, float size);

    void setText(const std::string& text);

private:
    std::string font_;
    float size_;
};

} // namespace engine
