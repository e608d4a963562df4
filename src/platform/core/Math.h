/*
 * Supplies small value types for positions, colours, rotations and transforms, with short
 * operations inline and the longer quaternion and matrix ones defined in Math.cpp. Defaults are
 * neutral: zero vectors, opaque white, identity rotation and identity matrix. Angles cross the
 * interface in degrees and are turned into radians inside. Quat's vector product and Inverse rely
 * on unit length, which the code does not check, so a quaternion that may have drifted goes
 * through Normalized first.
 */
#pragma once
// Vectors, quaternions and matrices in the engine's convention:
// x right, y up, z forward (left-handed); Euler angles in degrees, applied z, then x, then y.
#include <algorithm>
#include <cmath>

namespace vq {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares the floats exactly, so values that differ only by rounding are unequal, and a NaN
    // is not equal to itself.
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; limits compared with it are squared too, so 1e-12 stands for a length
    // of 1e-6.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // A vector of almost no length becomes zero rather than NaN, and callers such as
    // Quat::LookRotation test for that.
    Vec3 Normalized() const { float l = Length(); return l > 1e-8f ? *this / l : Vec3{}; }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: Up x Forward is Right, and Forward x Up is its negative.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// t is not clamped, so 1.5 runs past b; Lerp(2, 10, 0.25) is 4.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The upper limit is applied last, so hi wins if lo is greater. A NaN passes through.
constexpr float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
/// Unsigned angle between two directions, in degrees.
inline float Angle(Vec3 a, Vec3 b) {
    // Divides out both lengths with one root, so the inputs need not be normalised.
    float d = std::sqrt(a.SqrLength() * b.SqrLength());
    if (d < 1e-12f) return 0.0f;
    // Rounding can leave the cosine of parallel vectors just above 1, where acos gives NaN.
    return std::acos(Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
}

// Mat4 reads w = 1 as a point, which translation moves, and w = 0 as a direction, which it does
// not.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

/// An RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {0, 0, 0, 1}; }

    // Stores the sine and cosine of half the angle: 90 degrees about y is (0, 0.707, 0, 0.707).
    // The axis may have any length except zero.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    /// Rotation by z degrees about z, then x about x, then y about y.
    static Quat Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
        // change together.
        return AngleAxis(ey, Vec3::Up()) * AngleAxis(ex, Vec3::Right()) * AngleAxis(ez, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    /// Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat FromToRotation(Vec3 from, Vec3 to);
    static Quat Slerp(Quat a, Quat b, float t);
    static float AngleBetween(Quat a, Quat b);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);

    // (a * b) * v equals a * (b * v): b turns first, and swapping the operands generally gives
    // another rotation.
    Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Expands q * v * q⁻¹ into two cross products, valid for unit length only. For 90 degrees
    // about y and v = (0,0,1), t is (1.414, 0, 0) and the sum is (0,0,1) + (1,0,0) + (0,0,-1) =
    // (1,0,0).
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // The conjugate, which is the inverse only at unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-8f ? Quat{x / l, y / l, z / l, w / l} : Identity();
    }
    /// Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
};

/// Column-major 4x4 matrix (m[column * 4 + row]), as OpenGL expects.
struct Mat4 {
    // Identity. The translation sits in m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    /// Left-handed perspective looking down +z, depth mapped to -1..1.
    static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    // Takes the row first although storage runs by column: (0, 3) is m[12].
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    // Applies `o` first, then this matrix.
    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 MultiplyPoint(Vec3 p) const;   // with perspective divide
    Vec3 MultiplyVector(Vec3 v) const;  // no translation
    Mat4 Inverse() const;
};

}  // namespace vq
