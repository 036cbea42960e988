/*
 * Builds transform and projection matrices, chains them and applies them to points and directions.
 * In a product the right-hand matrix acts first, and the Multiply functions differ in whether the
 * translation and the divide by w take part. Both projections send depth zNear to -1 and zFar to
 * 1, with z growing forward. A matrix whose determinant is nearly zero has the identity as its
 * inverse.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

#include "platform/engine/Mathf.h"

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // Each column is where one scaled local axis ends up after the rotation, so a point is scaled
    // first, then rotated, then moved by t.
    Vector3 cx = r * Vector3(s.x, 0, 0);
    Vector3 cy = r * Vector3(0, s.y, 0);
    Vector3 cz = r * Vector3(0, 0, s.z);
    Matrix4x4 out;
    out.m[0] = cx.x, out.m[1] = cx.y, out.m[2] = cx.z, out.m[3] = 0;
    out.m[4] = cy.x, out.m[5] = cy.y, out.m[6] = cy.z, out.m[7] = 0;
    out.m[8] = cz.x, out.m[9] = cz.y, out.m[10] = cz.z, out.m[11] = 0;
    out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z, out.m[15] = 1;
    return out;
}

// The field of view is vertical: 90 degrees gives f = 1, and x is further divided by the aspect.
// The aspect must not be 0, and zNear and zFar must differ.
Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 p;
    // A new matrix is the identity, and a 1 left at (3, 3) would make clip w equal z + 1 instead
    // of z.
    for (float& v : p.m) v = 0;
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // View z grows forward; clip w = z.
    p(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With zNear 1 and zFar 3 the two depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1.
    p(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    p(3, 2) = 1.0f;
    return p;
}

// Keeps the identity's bottom row, so w stays 1 and no divide is needed. With l = 0 and r = 540, x
// = 0 maps to -1 and x = 540 to 1. The two bounds of a pair must differ, or the division is by
// zero.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    o(0, 0) = 2 / (r - l);
    o(1, 1) = 2 / (t - b);
    o(2, 2) = 2 / (f - n);
    o(0, 3) = -(r + l) / (r - l);
    o(1, 3) = -(t + b) / (t - b);
    o(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(r, k) * o(k, c);
            out(r, c) = s;
        }
    return out;
}

// Skips the bottom row, so it fits TRS and Ortho matrices; a perspective matrix needs
// MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A point with w near 0 has no finite projection; it comes back undivided.
    return std::fabs(w) > 1e-12f ? v / w : v;
}

// Leaves out the translation column, as for a direction. Scale still applies, so the length can
// change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion; general enough for projections as well as TRS.
    const float* a = m;
    float inv[16];
    // inv receives the cofactors already transposed, so dividing by the determinant is all that
    // remains.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the four cofactors in inv[0], inv[4], inv[8] and
    // inv[12].
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 out;
    // Scaling an axis by 0 ends here with the identity. The limit is absolute: a uniform scale of
    // 1e-7 has a determinant of about 1e-21 and counts as singular too.
    if (std::fabs(det) < 1e-20f) return out;
    for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
    return out;
}
