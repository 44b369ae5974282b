/*
 * Builds rotations from angles, axes and directions, reads them back, and interpolates, measures
 * and compares them. The float inputs are widened into DQuat or DVec, worked on in double, and
 * rounded to float once at the end, so that errors do not build up between steps. Helpers report a
 * vector or quaternion too short to normalise by returning false, and each caller then picks its
 * fallback, often the identity. Since q and -q are the same rotation, several methods flip signs
 * first to stay on the short way round.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// Working precision for the conversions: double, rounded to float once at the end.
struct DQuat {
    double x, y, z, w;

    static DQuat From(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    Quaternion ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
    }
    double Norm() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    // Unit quaternion, or false for a (nearly) zero one.
    bool Normalize() {
        const double n = Norm();
        // Negated so that a NaN norm fails too. On failure the components are left unchanged, so
        // the caller must choose a substitute.
        if (!(n > 1e-12)) return false;
        x /= n;
        y /= n;
        z /= n;
        w /= n;
        return true;
    }
};

// Same order as the public operator*: b is applied first, then a. Swapping the arguments gives a
// different rotation.
DQuat Multiply(DQuat a, DQuat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

struct DVec {
    double x, y, z;

    static DVec From(Vector3 v) { return {v.x, v.y, v.z}; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    bool Normalize() {
        const double n = Length();
        // Rejects NaN as well as short vectors, as DQuat::Normalize does.
        if (!(n > 1e-12)) return false;
        x /= n;
        y /= n;
        z /= n;
        return true;
    }
};

double DDot(DVec a, DVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
DVec Cross(DVec a, DVec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Rotation matrix with the given columns (the images of right, up and forward) to a quaternion.
Quaternion FromBasis(DVec right, DVec up, DVec forward) {
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    DQuat q{};
    // In each branch s is four times the component set to 0.25 * s, and the branch is chosen so
    // that this component is not small, which keeps the divisions accurate. For half a turn about
    // up the diagonal is (-1, 1, -1): the trace is -1, m11 is the largest, s = 2 * sqrt(4) = 4 and
    // y = 1.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    // Both signs mean the same rotation; this settles on the one with w not negative.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    q.Normalize();
    return q.ToFloat();
}

// Degrees wrapped into [0, 360) as a float.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line turns it into 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 wraps to just under 360 in double and then rounds up to
    // 360.0f, which would break the half-open range.
    if (result >= 360.0f) result = 0.0f;
    return result + 0.0f;  // -0 reads as 0
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion stores the sine and cosine of half the angle, hence the 0.5.
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const DQuat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const DQuat qy{0, std::sin(hy), 0, std::cos(hy)};
    const DQuat qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, so this order gives Z, then X, then Y. The factors are
    // unit, so the product needs no normalising.
    return Multiply(Multiply(qy, qx), qz).ToFloat();
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    DVec a = DVec::From(axis);
    if (!a.Normalize()) return identity();
    // The angle is not wrapped: 360 degrees gives w = cos(180 degrees) = -1, the negated identity,
    // which operator== still counts as equal to the identity.
    const double half = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return DQuat{a.x * s, a.y * s, a.z * s, std::cos(half)}.ToFloat();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    DVec f = DVec::From(forward);
    if (!f.Normalize()) return identity();
    const DVec upwardsDirection = DVec::From(upwards);
    const double upwardsLength = upwardsDirection.Length();
    DVec right = Cross(upwardsDirection, f);
    // A zero upwards, or one (nearly) parallel to forward, leaves the roll undefined.
    const double rightLength = right.Length();
    // As f is unit, rightLength is upwardsLength times the sine of the angle between them. Scaling
    // the limit by upwardsLength makes this a test of the angle alone, whatever the length of
    // upwards.
    if (!(upwardsLength > 1e-12) || rightLength < 1e-6 * upwardsLength) {
        return FromToRotation(Vector3::forward(), forward);
    }
    // As Normalize would, from the length already taken.
    if (rightLength > 1e-12) {
        right.x /= rightLength;
        right.y /= rightLength;
        right.z /= rightLength;
    }
    // f is perpendicular to right, so up comes out unit whenever right is, with no further
    // normalising.
    const DVec up = Cross(f, right);
    return FromBasis(right, up, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    DVec from = DVec::From(fromDirection);
    DVec to = DVec::From(toDirection);
    if (!from.Normalize() || !to.Normalize()) return identity();
    const double d = DDot(from, to);
    if (d >= 1.0 - 1e-12) return identity();
    if (d <= -1.0 + 1e-12) {
        // Half a turn about a perpendicular axis: the up direction made perpendicular to from, or right when from is
        // vertical.
        const DVec reference = std::fabs(from.y) < 0.99 ? DVec{0, 1, 0} : DVec{1, 0, 0};
        const double along = DDot(reference, from);
        DVec axis{reference.x - from.x * along, reference.y - from.y * along, reference.z - from.z * along};
        axis.Normalize();
        // w is the cosine of half of 180 degrees, which is 0.
        return DQuat{axis.x, axis.y, axis.z, 0}.ToFloat();
    }
    const DVec c = Cross(from, to);
    // For an angle A between the directions, c has length sin A and w is 1 + cos A, which is the
    // half-angle quaternion scaled by 2 * cos(A / 2). Normalising removes the scale without any
    // trigonometric call: at 90 degrees both parts are 1 and become 0.7071. The scale vanishes at
    // 180 degrees, which is why opposite directions are handled above.
    DQuat q{c.x, c.y, c.z, 1.0 + d};
    q.Normalize();
    return q.ToFloat();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    DQuat p = DQuat::From(a);
    DQuat q = DQuat::From(b);
    // A zero quaternion takes part as the identity, so the blend still moves to or from the other
    // input.
    if (!p.Normalize()) p = {0, 0, 0, 1};
    if (!q.Normalize()) q = {0, 0, 0, 1};
    double cosine = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // Negating q keeps its rotation but brings it to within 90 degrees of p in quaternion space,
    // so the blend takes the short way.
    if (cosine < 0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        cosine = -cosine;
    }
    double wp = 1.0 - t;
    double wq = t;
    // For nearly equal rotations sin(theta) approaches 0 and the weights would become 0 / 0, so
    // the linear weights stand and the normalisation below corrects the length. Otherwise, with
    // theta at 90 degrees and t = 0.5, both weights are sin(45 degrees) / 1 = 0.7071.
    if (cosine < 1.0 - 1e-9) {
        const double theta = std::acos(cosine > 1.0 ? 1.0 : cosine);
        const double s = std::sin(theta);
        wp = std::sin((1.0 - t) * theta) / s;
        wq = std::sin(t * theta) / s;
    }
    DQuat r{p.x * wp + q.x * wq, p.y * wp + q.y * wq, p.z * wp + q.z * wq, p.w * wp + q.w * wq};
    // Also catches a NaN t, which the clamp in Slerp lets through.
    if (!r.Normalize()) return identity();
    return r.ToFloat();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, t < 0 ? 0.0f : (t > 1 ? 1.0f : t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Guards the division below. Angle also gives 0 when either input is nearly zero, so to is
    // returned as passed in, not normalised.
    if (angle == 0.0f) return to;
    const float t = maxDegrees / angle;
    // Capped only from above: 30 degrees of a 90 degree gap gives t = 1/3, while a negative
    // maxDegrees gives a negative t and extrapolates away from to.
    return SlerpUnclamped(from, to, t < 1.0f ? t : 1.0f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    DQuat p = DQuat::From(a);
    DQuat q = DQuat::From(b);
    if (!p.Normalize() || !q.Normalize()) return 0.0f;
    // The rotation taking a to b: conjugate(a) * b.
    const DQuat r = Multiply({-p.x, -p.y, -p.z, p.w}, q);
    const double s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // atan2 stays accurate for tiny angles, where an arc cosine of a value near 1 loses digits.
    // The absolute w picks the short way: s = 0.7071 with w = -0.7071 reads as 90 degrees, not
    // 270.
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(r.w)) * kRad2Deg);
}

Vector3 Quaternion::eulerAngles() const {
    DQuat q = DQuat::From(*this);
    if (!q.Normalize()) return Vector3::zero();
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Rows of the rotation matrix Ry * Rx * Rz that the angles are read from.
    const double m00 = 1.0 - 2.0 * (yy + zz);
    const double m02 = 2.0 * (xz + wy);
    const double m10 = 2.0 * (xy + wz);
    const double m11 = 1.0 - 2.0 * (xx + zz);
    const double m12 = 2.0 * (yz - wx);  // -sin(x)
    const double m20 = 2.0 * (xz - wy);
    const double m22 = 1.0 - 2.0 * (xx + yy);

    double ax, ay, az;
    // The limit is about 0.026 degrees from vertical. Nearer than that, m02, m22, m10 and m11 all
    // shrink towards 0 with the cosine of x, and the arc tangents would read mostly rounding
    // noise.
    if (std::fabs(m12) < 1.0 - 1e-7) {
        ax = std::asin(-m12);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y - z (or y + z) is defined; put it all in y.
        ax = m12 < 0 ? kPi / 2 : -kPi / 2;
        // With z fixed at 0, these two entries hold the combined turn: Euler(90, 50, 20) reads
        // back as about (90, 30, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    // The arc functions give signed angles, so an x of -10 is reported as 350.
    return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::LerpWide(Quaternion a, Quaternion b, float t) {
    // The square of the largest float is about 1.2e77, far inside the range of a double, so the
    // norm cannot overflow for finite components.
    const DQuat from = DQuat::From(a);
    DQuat to = DQuat::From(b);
    if (from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0) to = {-to.x, -to.y, -to.z, -to.w};
    const double s = 1.0 - t;
    DQuat blend{from.x * s + to.x * t, from.y * s + to.y * t, from.z * s + to.z * t, from.w * s + to.w * t};
    if (!blend.Normalize()) return identity();
    const Quaternion result = blend.ToFloat();
    // An infinite component passes Normalize, since infinity exceeds its limit, and then divides
    // to NaN. Any component that is not finite spoils the sum, so one test covers all four.
    return std::isfinite(result.x + result.y + result.z + result.w) ? result : identity();
}

Quaternion Quaternion::NormalizedFar() const {
    DQuat q = DQuat::From(*this);
    if (!q.Normalize()) return identity();
    return q.ToFloat();
}

float Quaternion::Magnitude() const { return static_cast<float>(DQuat::From(*this).Norm()); }

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    DQuat q = DQuat::From(*this);
    if (!q.Normalize()) {
        degrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    // Keeps the angle within 0..180: 270 degrees about up has w = -0.7071 and is reported as 90
    // degrees about down.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // Without a vector part there is no axis to read, and dividing by s would give 0 / 0.
    if (s < 1e-12) {
        degrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    degrees = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2Deg);
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

bool operator==(Quaternion a, Quaternion b) {
    const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                       static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    // For unit inputs this accepts rotations up to about 0.16 degrees apart. Nothing is normalised
    // here, so a zero quaternion does not even equal itself.
    return std::fabs(dot) > 1.0 - 1e-6;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
