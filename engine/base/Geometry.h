#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that positions can be written as they are worked out.
    template <class X, class Y>
    constexpr Vec2(X right, Y up) : x(static_cast<float>(right)), y(static_cast<float>(up))
    {
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    // Edges count; a rectangle without area holds nothing and meets nothing.
    constexpr bool contains(Vec2 point) const
    {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    Rect united(const Rect& other) const;
};

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour premultiplied() const
    {
        const auto scaled = [this](int channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scales, then turns clockwise, then moves.
    static Transform placing(Vec2 position, float clockwiseDegrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    constexpr float determinant() const { return a * d - b * c; }
    // The point that maps to `point`; one far from everything when the transform flattens the plane.
    Vec2 undo(Vec2 point) const;
};

constexpr float radians(float degrees)
{
    return degrees * 0.017453292519943295F;
}

} // namespace engine
