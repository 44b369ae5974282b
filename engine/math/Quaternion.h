#pragma once

#include <cmath>
#include <iosfwd>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Vector3.h"

namespace engine {

// A rotation in the engine's left-handed, Y-up space. Angles are in degrees; a positive angle about an axis turns
// clockwise when looking along the axis (AngleAxis(90, up) * forward == right). Euler angles (x, y, z) apply Z,
// then X, then Y about the fixed axes: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
// AngleAxis(z, forward).
//
// Default is the identity. Products of non-unit quaternions are kept as they are (no normalisation). Equality
// holds when |Dot(a, b)| > 1 - 1e-6, so q and -q are equal.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is forward and whose up lies as near to upwards as possible. A zero forward gives the
    // identity; a forward parallel to upwards gives FromToRotation(Vector3::forward(), forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Shortest rotation taking direction from to direction to (identity if either is zero). Opposite directions
    // turn 180 degrees about an axis perpendicular to from (up when from is horizontal).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Spherical interpolation the short way, t clamped to 0..1; the result is normalised.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation the short way, t clamped to 0..1. The result is always a unit rotation:
    // the identity when the blend is (nearly) zero or not finite.
    //
    // In float, and inline: every remote copy eases its rotation with it in every physics step, where the root
    // and the divisions lie on the step's longest chain and float ones take half as long as double ones. The
    // result is unit to within a few float steps, as a transform keeps it. Only components whose squares
    // would overflow a float are blended in double precision.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0.0f : (t > 1 ? 1.0f : t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        // The four-term sums are added in pairs, (x + z) + (y + w): the square root and the divisions wait for
        // the last of them, on the longest chain of a copy's step, and two rounds of additions take less time
        // than three. Four lanes at a time where the processor allows, with the same sums, products and
        // quotients as the plain version and so bit for bit its result.
#if defined(__SSE2__)
        const __m128 va = _mm_setr_ps(a.x, a.y, a.z, a.w);
        __m128 vb = _mm_setr_ps(b.x, b.y, b.z, b.w);
        // The short way: b's signs are flipped when the two point apart (never for a NaN dot). A branch, not a
        // mask: the blend need not wait for the dot product where the branch is foreseen.
        if (SumInPairs(_mm_mul_ps(va, vb)) < 0) vb = _mm_xor_ps(vb, _mm_set1_ps(-0.0f));
        const __m128 blend = _mm_add_ps(_mm_mul_ps(va, _mm_set1_ps(1.0f - t)), _mm_mul_ps(vb, _mm_set1_ps(t)));
        const float squared = SumInPairs(_mm_mul_ps(blend, blend));
        if (!(squared > 1e-24f)) return identity();
        if (!(squared < 0x1p127f)) return LerpWide(a, b, t);
        alignas(16) float q[4];
        _mm_store_ps(q, _mm_div_ps(blend, _mm_set1_ps(std::sqrt(squared))));
        return {q[0], q[1], q[2], q[3]};
#else
        float bx = b.x, by = b.y, bz = b.z, bw = b.w;
        if ((a.x * bx + a.z * bz) + (a.y * by + a.w * bw) < 0) {
            bx = -bx;
            by = -by;
            bz = -bz;
            bw = -bw;
        }
        const float s = 1.0f - t;
        const float x = a.x * s + bx * t, y = a.y * s + by * t, z = a.z * s + bz * t, w = a.w * s + bw * t;
        const float squared = (x * x + z * z) + (y * y + w * w);
        if (!(squared > 1e-24f)) return identity();
        if (!(squared < 0x1p127f)) return LerpWide(a, b, t);
        const float n = std::sqrt(squared);
        return {x / n, y / n, z / n, w / n};
#endif
    }
    // Turns from towards to by at most maxDegrees (to itself once within reach; negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // Angle in degrees (0..180) of the rotation between a and b.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The true inverse (conjugate over squared norm); identity for a zero quaternion. Inline: every transform
    // with a parent takes one.
    static Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        if (std::fabs(n - 1.0f) < 1e-6f) return {-q.x, -q.y, -q.z, q.w};
        if (!(n > 0.0f)) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    Quaternion Inverse() const { return Inverse(*this); }

    // Euler angles (x, y, z) in degrees, each in [0, 360), such that Euler(eulerAngles()) == *this. x comes from
    // -90..90, so a rotation past the vertical reads back with y and z turned half way round.
    Vector3 eulerAngles() const;
    // Unit quaternion; identity when the norm is (nearly) zero.
    Quaternion Normalized() const {
        // Most rotations written to a transform are unit already (a product, an interpolation, a received
        // pose), off unit only by rounding to float. Within 2^-24 of a unit squared norm (less the double
        // sums' rounding) the division moves every component by less than half its float spacing, and by
        // less than a quarter of it for a power of two, whose spacing below is half the one above, so the
        // rounded result is the input itself: it is returned without the square root and the divisions, bit
        // for bit what they would give. Inline, as every rotation a transform takes passes here.
        const double squared = static_cast<double>(x) * x + static_cast<double>(y) * y +
                               static_cast<double>(z) * z + static_cast<double>(w) * w;
        if (std::fabs(squared - 1.0) < 0x1p-24 - 0x1p-40) return *this;
        return NormalizedFar();
    }
    void Normalize() { *this = Normalized(); }
    float Magnitude() const;
    // The rotation as angle (degrees, 0..180, the short way) about a unit axis. The identity gives 0 about
    // (1, 0, 0).
    void ToAngleAxis(float& degrees, Vector3& axis) const;

private:
#if defined(__SSE2__)
    // (v0 + v2) + (v1 + v3).
    static float SumInPairs(__m128 v) {
        const __m128 pairs = _mm_add_ps(v, _mm_movehl_ps(v, v));
        return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 1, 1, 1))));
    }
#endif
    // Normalized for a quaternion not (nearly) unit: in double precision, rounded once.
    Quaternion NormalizedFar() const;
    // LerpUnclamped in double precision, for components beyond a float's squares.
    static Quaternion LerpWide(Quaternion a, Quaternion b, float t);
};

// Hamilton product: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates v by q (q is taken as a unit quaternion). Inline: every transform and collider box goes through it,
// and a call costs more than its sums.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}
bool operator==(Quaternion a, Quaternion b);

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace engine
