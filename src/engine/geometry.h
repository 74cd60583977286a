// Points, sizes, rectangles, transforms and colours. Lengths are points, y grows upwards.
#pragma once

#include <cmath>
#include <cstdint>

namespace vantor {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any kind of number, so that layouts can mix counters and lengths.
    constexpr Point(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool overlaps(const Rect& r) const {
        return x <= r.x + r.width && r.x <= x + width && y <= r.y + r.height && r.y <= y + height;
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around a transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverted() const;
};

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour grey{100, 100, 100};
} // namespace colours

inline constexpr Size designSize{480, 320};
inline constexpr Point screenCentre{240, 160};
inline constexpr float pixelsPerPoint = 2;

} // namespace vantor
