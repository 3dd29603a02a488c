#pragma once
// An affine map of the plane: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty). Transforms compose
// these for the picture plane; depth is carried separately because nothing rotates out of it.

#include <cmath>
#include <numbers>

#include "engine/core/Vector.h"

namespace pelmora {

struct Matrix2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Translation * rotation (degrees, counter-clockwise) * scale, the order a transform applies.
    static Matrix2D FromTranslationRotationScale(Vector2 translation, float degrees, Vector2 scale) {
        const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }

    // This map applied after `inner`.
    Matrix2D operator*(const Matrix2D& inner) const {
        return {a * inner.a + c * inner.b,      b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,      b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Vector2 Apply(Vector2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    float Determinant() const { return a * d - b * c; }

    // The inverse map; a degenerate map (zero scale) has none, and gives the identity instead
    // so callers never divide by zero.
    Matrix2D Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0.0f) return {};
        const float inverse = 1.0f / determinant;
        return {d * inverse,
                -b * inverse,
                -c * inverse,
                a * inverse,
                (c * ty - d * tx) * inverse,
                (b * tx - a * ty) * inverse};
    }
};

}  // namespace pelmora
