#pragma once
// A 4x4 matrix acting on column vectors (p' = M p), for object placement and camera projection.

#include "engine/Math.h"

namespace engine {

struct Matrix4x4 {
    // m[row][column]
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vec3 t);
    static Matrix4x4 Scale(Vec3 s);
    // Rotation about z, degrees counter-clockwise (x towards y).
    static Matrix4x4 RotateZ(float degrees);
    // Translate * RotateZ * Scale.
    static Matrix4x4 TRS(Vec3 translation, float rotationZDegrees, Vec3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4&) const = default;

    // A point (w = 1), divided by the resulting w.
    Vec3 MultiplyPoint(Vec3 p) const;
    // A direction (w = 0): no translation.
    Vec3 MultiplyVector(Vec3 v) const;
    // The inverse; the identity when the matrix is singular (a zero scale), which callers treat as "nothing
    // maps back".
    Matrix4x4 Inverse() const;
    bool IsInvertible() const;
    // The inverse in `out`; false (and `out` untouched) when the matrix is singular.
    bool TryInverse(Matrix4x4& out) const;
    Vec3 GetTranslation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace engine
