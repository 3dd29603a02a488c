/*
 * Small value types with componentwise arithmetic, passed and returned by copy; members start at
 * zero, so a default-made vector is the origin.
 */
#pragma once
// Plain vectors for positions, scales and directions. Depth (z) grows away from the camera.

namespace pelmora {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    // Compares components exactly, without tolerance, so results that differ by rounding are
    // unequal.
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    bool operator==(const Vector3&) const = default;
    // Drops the depth, for the 2D matrix work that Transform does in the picture plane.
    Vector2 XY() const { return {x, y}; }
};

}  // namespace pelmora
