/*
 * Builds transform and projection matrices, chains them, applies them to points and directions,
 * and inverts them. Vectors are treated as columns, so in a product the right-hand matrix acts
 * first and translation sits in the fourth column. Results of TRS keep the bottom row 0, 0, 0, 1
 * and can use MultiplyPoint3x4, while those of Perspective need the divide in MultiplyPoint.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // Each scaled unit axis is rotated and becomes one column, so a point is scaled first, then
    // rotated, then moved. With no rotation, scale 2 and t = (5, 0, 0), the point (1, 0, 0) lands
    // on (7, 0, 0).
    Vector3 ax = r * Vector3{s.x, 0, 0};
    Vector3 ay = r * Vector3{0, s.y, 0};
    Vector3 az = r * Vector3{0, 0, s.z};
    Matrix4x4 out;
    out.m[0] = ax.x;
    out.m[1] = ax.y;
    out.m[2] = ax.z;
    out.m[3] = 0;
    out.m[4] = ay.x;
    out.m[5] = ay.y;
    out.m[6] = ay.z;
    out.m[7] = 0;
    out.m[8] = az.x;
    out.m[9] = az.y;
    out.m[10] = az.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1, so at depth 1 a height of 1
    // reaches the clip edge.
    float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 out;
    // A new matrix starts as identity. Left in place, the 1 in the last corner would make w equal
    // z + 1 instead of z.
    for (float& v : out.m) v = 0.0f;
    out.at(0, 0) = f / aspect;
    out.at(1, 1) = f;
    // Left-handed view space looking along +z, clip depth in [-1, 1].
    out.at(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3 the two depth entries are 2 and -3: depth 1 maps to (2 - 3) / 1 = -1
    // and depth 3 to (6 - 3) / 3 = 1. Equal near and far planes would divide by zero.
    out.at(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies view depth into w, so the later divide shrinks distant points.
    out.at(3, 2) = 1.0f;
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The product is collected in a separate matrix because each entry needs the untouched rows
    // and columns of both operands.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += at(rr, k) * o.at(k, c);
            r.at(rr, c) = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Points with w = 0 have no finite projection; the tiny divisor turns nonzero coordinates into
    // huge ones instead of dividing by zero.
    if (w == 0.0f) w = 1e-20f;
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Skips the bottom row and the divide, so it matches MultiplyPoint only when the bottom row is
    // 0, 0, 0, 1.
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Leaves out the fourth column: translation doesn't affect a direction, but scale still
    // changes its length.
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    const float* a = m;
    float inv[16];
    // Inverts by cofactors: inv receives the signed 3x3 minors in transposed position, and
    // dividing them by the determinant gives the inverse. Each sign and index matters.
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
    // First column of the matrix times first row of inv, which reuses the cofactors for the
    // determinant.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 out;
    // out is still identity here, so a singular matrix yields identity without any error signal.
    // The limit is absolute: a uniform scale of 1e-11 has determinant 1e-33 and counts as
    // singular.
    if (std::fabs(det) < 1e-30f) return out;
    float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) out.m[i] = inv[i] * invDet;
    return out;
}

}  // namespace engine
