/*
 * Draws a texture stretched to the node's box, whole or in part, and mirrored on request. The
 * stretch is worked out at each draw, so a content size set after setTexture() scales the picture,
 * as labels do.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"

namespace engine {

Sprite::Sprite(TexturePtr texture)
{
    setAnchor({0.5F, 0.5F});
    setTexture(std::move(texture));
}

void Sprite::setTexture(TexturePtr texture)
{
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld)
{
    if (!texture_)
        return;
    const Size size = contentSize();
    const Vec2 stretch{size.width / texture_->size().width, size.height / texture_->size().height};
    const Transform fit =
        Transform::placing({flipX_ ? size.width : 0, flipY_ ? size.height : 0}, 0,
                           {flipX_ ? -stretch.x : stretch.x, flipY_ ? -stretch.y : stretch.y});
    const Size whole = texture_->size();
    // A drawn part takes precedence over a drawn width.
    if (drawnPart_) {
        // The part as the texture's pixels, y up, that `fit` places there.
        const Rect& part = *drawnPart_;
        // With a picture 100 wide in a box 50 wide, the stretch is 0.5. A part from 10 to 30,
        // flipped, becomes the pixels 40 to 80, which the mirrored `fit` puts back at 30 to 10.
        const Rect target{flipX_ ? whole.width - part.right() / stretch.x : part.x / stretch.x,
                          flipY_ ? whole.height - part.top() / stretch.y : part.y / stretch.y,
                          part.width / stretch.x, part.height / stretch.y};
        // The source counts its rows from the top, the target from the bottom.
        const Rect source{target.x, whole.height - target.top(), target.width, target.height};
        canvas.drawRegion(*texture_, source, target, toWorld * fit, tint());
    } else if (drawnWidth_ >= whole.width) {
        canvas.drawPicture(*texture_, toWorld * fit, tint());
    } else if (drawnWidth_ > 0) {
        const Rect part{flipX_ ? whole.width - drawnWidth_ : 0, 0, drawnWidth_, whole.height};
        canvas.drawRegion(*texture_, part, part, toWorld * fit, tint());
    }
}

Sprite* SpriteBatch::addSprite(Vec2 position, int zOrder)
{
    auto* sprite = addChild(make<Sprite>(texture_), zOrder);
    sprite->setPosition(position);
    return sprite;
}

} // namespace engine
