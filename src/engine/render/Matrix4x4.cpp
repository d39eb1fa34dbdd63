/*
 * Builds, combines, applies and inverts the matrices that place objects. The factories start from
 * the identity that a default Matrix4x4 holds and overwrite just the cells they need. TRS takes
 * its sine and cosine from RotateZ, so both give the same exact quarter turns. Inverse, TryInverse
 * and IsInvertible all go through Invert and so agree on which matrices count as singular.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Determinant and inverse by cofactors on doubles: the matrices are small and precision matters for the
// screen-to-world round trips of hit tests.
bool Invert(const float in[4][4], float out[4][4]) {
    // Flattened by rows, so in[1][2] becomes a[6].
    double a[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a[r * 4 + c] = in[r][c];
    double inv[16];
    // The cofactors are stored already transposed: inv[4], in row 1 and column 0, belongs to a[1],
    // in row 0 and column 1. Dividing them all by the determinant then gives the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along the first row, reusing the cofactors found above.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, so very small scales count as singular too: a scale of 0.00001 on all
    // three axes has a determinant of about 1e-15 and is refused. Nothing has been written to
    // `out` at this point, which Inverse and TryInverse rely on.
    if (std::fabs(det) < 1e-12)
        return false;
    // IsInvertible passes null, as it needs just the answer.
    if (out) {
        for (int i = 0; i < 16; ++i)
            out[i / 4][i % 4] = static_cast<float>(inv[i] / det);
    }
    return true;
}
}  // namespace

// The offset sits in the last column, where a point's w of 1 picks it up and a direction's w of 0
// does not.
Matrix4x4 Matrix4x4::Translate(Vec3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vec3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::RotateZ(float degrees) {
    // Exact values for quarter turns, so that turned dice keep exact corners.
    float c = 1, s = 0;
    // Brings any finite angle into 0 to 360. fmod keeps the sign of its first argument, hence the
    // added turn and the second fmod: -90 becomes 270, and 450 becomes 90. The result only picks
    // the branch; other angles go to cos and sin as given.
    const float normalized = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    if (normalized == 0) {
        c = 1, s = 0;
    } else if (normalized == 90) {
        c = 0, s = 1;
    } else if (normalized == 180) {
        c = -1, s = 0;
    } else if (normalized == 270) {
        c = 0, s = -1;
    } else {
        c = std::cos(degrees * kDegToRad);
        s = std::sin(degrees * kDegToRad);
    }
    Matrix4x4 r;
    // Counter-clockwise for column vectors: at 90 degrees c is 0 and s is 1, so (1, 0) goes to (0,
    // 1).
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vec3 translation, float rotationZDegrees, Vec3 scale) {
    // Translate * RotateZ * Scale, written out: placement is computed for every object of every hit test.
    const Matrix4x4 rotation = RotateZ(rotationZDegrees);
    const float c = rotation.m[0][0];
    const float s = rotation.m[1][0];
    Matrix4x4 r;
    // Scale acts first, so scale.x multiplies the whole first column and scale.y the second. With
    // translation (10, 0, 0), 90 degrees and scale (2, 1, 1), the point (1, 0, 0) is stretched to
    // (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
    r.m[0][0] = c * scale.x;
    r.m[0][1] = -s * scale.y;
    r.m[1][0] = s * scale.x;
    r.m[1][1] = c * scale.y;
    r.m[2][2] = scale.z;
    r.m[0][3] = translation.x;
    r.m[1][3] = translation.y;
    r.m[2][3] = translation.z;
    return r;
}

// With column vectors the right-hand matrix acts first: (A * B) applied to p is A applied to B p.
// A parent's matrix therefore goes on the left of its child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A w of 1, the usual case for placement matrices, needs no division. A w of 0 has no finite
    // point, so the coordinates come back undivided rather than as infinities.
    if (w != 1 && w != 0)
        return {x / w, y / w, z / w};
    return {x, y, z};
}

// The result is not normalised: a scale of 2 turns (1, 0, 0) into (2, 0, 0).
Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Returns the identity explicitly when Invert refuses the matrix.
Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 r;
    if (!Invert(m, r.m))
        return Identity();
    return r;
}

bool Matrix4x4::TryInverse(Matrix4x4& out) const {
    // Worked out in a local, so `out` may be the very matrix being inverted.
    Matrix4x4 r;
    if (!Invert(m, r.m))
        return false;
    out = r;
    return true;
}

bool Matrix4x4::IsInvertible() const {
    return Invert(m, nullptr);
}

}  // namespace engine
