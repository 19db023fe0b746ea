/*
 * Builds, combines, applies and inverts column-major affine matrices, where element (row, column)
 * sits at m[column * 4 + row]. TRS makes an object's matrix, products chain such matrices, and
 * Inverse undoes one so that TransformPoint can map points back.
 */
#include "engine/Math.h"

namespace tf {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    constexpr float k = 3.14159265358979f / 180.f;
    const float cx = std::cos(e.x * k), sx = std::sin(e.x * k);
    const float cy = std::cos(e.y * k), sy = std::sin(e.y * k);
    const float cz = std::cos(e.z * k), sz = std::sin(e.z * k);
    // Rotation applied z first, then x, then y (R = Ry * Rx * Rz).
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 r;
    // Scale multiplies whole columns, so it acts before the rotation, and translation comes last:
    // with t.x = 5, e.z = 90 and s.x = 2, point (1, 0, 0) lands at about (5, 2, 0).
    r.m[0] = r00 * s.x; r.m[1] = r10 * s.x; r.m[2] = r20 * s.x; r.m[3] = 0;
    r.m[4] = r01 * s.y; r.m[5] = r11 * s.y; r.m[6] = r21 * s.y; r.m[7] = 0;
    r.m[8] = r02 * s.z; r.m[9] = r12 * s.z; r.m[10] = r22 * s.z; r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

// The product applies `o` first, then this matrix, so a parent goes on the left.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

// Takes w as 1 and ignores the bottom row, so it suits affine matrices only.
Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 block, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // Cofactors of the first row, used for the determinant and again as the inverse's first
    // column.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // A scale of zero on one axis ends here, and the caller gets the identity.
    if (det == 0.f) return r;
    const float inv = 1.f / det;
    r.m[0] = A * inv; r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
    r.m[1] = B * inv; r.m[5] = (a * i - c * g) * inv; r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = C * inv; r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
    const Vec3 t{m[12], m[13], m[14]};
    // Needs the inverted 3x3 block above already filled in.
    r.m[12] = -(r.m[0] * t.x + r.m[4] * t.y + r.m[8] * t.z);
    r.m[13] = -(r.m[1] * t.x + r.m[5] * t.y + r.m[9] * t.z);
    r.m[14] = -(r.m[2] * t.x + r.m[6] * t.y + r.m[10] * t.z);
    return r;
}

}  // namespace tf
