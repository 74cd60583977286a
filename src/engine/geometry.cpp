/*
 * Finds the box around a transformed rectangle, and chains and inverts affine transforms.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace vantor {

// The corner and the two edge vectors are transformed, and negative parts of the edges move the
// box's corner left or down. A quarter turn (a=0, b=1, c=-1, d=0) of {0, 0, 4, 2} gives across (0,
// 4) and up (-2, 0), so the box is {-2, 0, 2, 4}.
Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(Point(rect.x, rect.y));
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float faraway = -1e6f; // what is scaled to nothing contains no point
        return {0, 0, 0, 0, faraway, faraway};
    }
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace vantor
