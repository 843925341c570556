/*
 * Does the arithmetic of rectangles and of flat transforms, with y pointing up.
 */
#include "engine/base/Geometry.h"

namespace engine {

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle adds nothing, not even its position.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::placing(Vec2 position, float clockwiseDegrees, Vec2 scale)
{
    if (clockwiseDegrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cos = std::cos(radians(clockwiseDegrees));
    const float sin = std::sin(radians(clockwiseDegrees));
    // At 90 degrees and scale 1, (1, 0) goes to (0, -1): right turns to down.
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::operator()(const Rect& rect) const
{
    const Vec2 corner = (*this)(Vec2{rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Edges that point left or down move the box's corner. With a = -1 and tx = 0, a rectangle
    // from x 0 to 10 gives a box that starts at -10 and is 10 wide.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const
{
    // The inner offset goes through the whole outer transform, its move included.
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Vec2 Transform::undo(Vec2 point) const
{
    const float area = determinant();
    // A scale of 0 on either axis gives no area, and the division below needs one.
    if (std::abs(area) < 1e-12F)
        return {-1e9F, -1e9F};
    const Vec2 p = point - Vec2{tx, ty};
    // With scale 2 and tx 10, x = 14 becomes 4 after the move is undone, then 2 * 4 / 4 = 2.
    return {(d * p.x - c * p.y) / area, (a * p.y - b * p.x) / area};
}

} // namespace engine
