/*
 * Builds rotations from directions, blends and measures them, and composes, applies and inverts
 * 4x4 transforms. The functions keep no state and hand back new values. RotateTowards measures
 * with AngleBetween and moves with Slerp, while MultiplyPoint and MultiplyVector go through the
 * Vec4 product with w set to 1 or 0. The quaternion code expects unit input, and degenerate
 * directions or singular matrices fall back to identity instead of dividing by almost zero.
 */
#include "platform/core/Math.h"

namespace vq {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    // Normalized gives a zero vector for a forward of almost no length, which has no direction to
    // look in.
    if (f.SqrLength() < 1e-12f) return Identity();
    // Up cross forward gives right in this left-handed system: (0,1,0) x (0,0,1) = (1,0,0).
    // Swapping the operands would mirror the basis.
    Vec3 r = Cross(up, f);
    if (r.SqrLength() < 1e-12f) r = Cross(Vec3::Forward(), f);  // looking straight up or down
    // Reached when f lies along z and `up` is zero or parallel to it; x is then perpendicular to
    // f.
    if (r.SqrLength() < 1e-12f) r = Vec3::Right();
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // For a unit quaternion the trace is 4w² - 1, so s is 4w here, and 4 times x, y or z in the
    // other branches. Taking a large component keeps the divisor at about 2 or more. Looking along
    // -z gives the diagonal -1, 1, -1, so the y branch runs with s = 4 and yields (0, 1, 0, 0), a
    // half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// The cross product has length sin θ and 1 + d is 1 + cos θ, so normalising the two together gives
// the half-angle quaternion without trigonometry. From x to y: d = 0, c = (0,0,1), which becomes
// (0, 0, 0.707, 0.707), 90 degrees about z. A zero vector makes c and d zero and so gives
// identity.
Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    float d = Dot(a, b);
    if (d > 0.999999f) return Identity();
    // For opposite directions c and 1 + d both vanish, so a half turn about an axis perpendicular
    // to a is used. The second cross product serves when a itself lies along x.
    if (d < -0.999999f) {
        Vec3 axis = Cross(Vec3::Right(), a);
        if (axis.SqrLength() < 1e-6f) axis = Cross(Vec3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(a, b);
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosT = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // b and -b are the same rotation; flipping the sign takes the shorter way round.
    if (cosT < 0) { b = {-b.x, -b.y, -b.z, -b.w}; cosT = -cosT; }
    // Below roughly 1.8 degrees of theta, sin(theta) is too small to divide by, and a normalised
    // straight blend is nearly the same.
    if (cosT > 0.9995f) {
        return Quat{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}.Normalized();
    }
    float theta = std::acos(cosT), s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::AngleBetween(Quat a, Quat b) {
    // atan2 keeps precision for nearly equal rotations, where acos does not.
    Quat d = a.Inverse() * b;
    // v is the sine of half the angle and d.w its cosine. The absolute value treats q and -q
    // alike, which keeps the result within 0 to 180 degrees.
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * kRad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    // Avoids dividing by a tiny angle; the target is returned even when maxDegrees is 0.
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 by Slerp
    // and stays at `from`.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself, which would break the half-open range;
    // -90 still becomes 270.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
    // y takes the whole turn: Euler(90, 30, 10) comes back as about (90, 20, 0).
    if (std::fabs(sx) > 0.9999f) {
        ex = std::asin(sx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

// Equals translation * rotation * scale: a point is scaled first, then turned, then moved. q must
// be of unit length; the bottom row stays 0, 0, 0, 1 from the default matrix.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r(0, 0) = (1 - 2 * (yy + zz)) * s.x; r(0, 1) = 2 * (xy - wz) * s.y;       r(0, 2) = 2 * (xz + wy) * s.z;
    r(1, 0) = 2 * (xy + wz) * s.x;       r(1, 1) = (1 - 2 * (xx + zz)) * s.y; r(1, 2) = 2 * (yz - wx) * s.z;
    r(2, 0) = 2 * (xz - wy) * s.x;       r(2, 1) = 2 * (yz + wx) * s.y;       r(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r(0, 3) = t.x; r(1, 3) = t.y; r(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
    // Clears the default identity; a leftover 1 at (3, 3) would add to w, which must equal the
    // view-space z.
    for (float& v : r.m) v = 0;
    r(0, 0) = t / aspect;
    r(1, 1) = t;
    // With n = 1 and f = 3 this row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    // n and f must differ.
    r(2, 2) = (f + n) / (f - n);
    r(2, 3) = -2.0f * f * n / (f - n);
    r(3, 2) = 1.0f;
    return r;
}

Mat4 Mat4::Orthographic(float l, float rt, float b, float t, float n, float f) {
    Mat4 r;
    // Maps l to -1 and rt to 1: for 0 to 200 the scale is 0.01 and the offset -1, so 50 lands at
    // -0.5. Each pair of bounds must differ.
    r(0, 0) = 2 / (rt - l); r(0, 3) = -(rt + l) / (rt - l);
    r(1, 1) = 2 / (t - b);  r(1, 3) = -(t + b) / (t - b);
    r(2, 2) = 2 / (f - n);  r(2, 3) = -(f + n) / (f - n);
    return r;
}

// The right operand acts first on a vector. The sum goes into a fresh matrix, so assigning the
// product to one of its operands works.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(rr, k) * o(k, c);
            r(rr, c) = s;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const Mat4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    // Keeps a point with w near zero from dividing by zero.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    Vec4 r = *this * Vec4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

// Divides the matrix of cofactors by the determinant, so it also handles projections, not just
// rotation and translation.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix taken as singular returns the default identity. A uniform scale of 1e-6
    // (determinant 1e-18) is still inverted; 1e-7 is not.
    if (std::fabs(det) < 1e-20f) return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}

}  // namespace vq
