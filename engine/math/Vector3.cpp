/*
 * Implements the Vector3 operations that are too long to sit inline: angles, projections and
 * movement towards a target. Angle and RotateTowards share one double-precision angle helper,
 * SignedAngle puts a sign on Angle's result, and ProjectOnPlane subtracts what Project returns.
 * Nothing here keeps state; SmoothDamp carries its velocity from call to call through a reference
 * that the caller owns.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Angle in radians between two non-zero vectors, accurate for small and large angles alike.
double AngleRadians(Vector3 from, Vector3 to) {
    const double cx = static_cast<double>(from.y) * to.z - static_cast<double>(from.z) * to.y;
    const double cy = static_cast<double>(from.z) * to.x - static_cast<double>(from.x) * to.z;
    const double cz = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    const double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y +
                       static_cast<double>(from.z) * to.z;
    // The input lengths cancel out in atan2, so unit vectors are not needed. The root is never
    // negative, which keeps the result within 0..pi.
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
}

}  // namespace

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Equal points return here, before the division by a zero distance below. A negative
    // maxDistanceDelta skips the arrival test and moves away from target. From (0, 0, 0) to (3, 4,
    // 0) with 2, 25 > 4, so the result is (1.2, 1.6, 0).
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude() < 1e-30) return 0.0f;
    return static_cast<float>(AngleRadians(from, to) * kRad2Deg);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // From right to up this gives +90 about forward and -90 about back.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-12f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (0, 2, 0) gives 8
    // / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // normal must have unit length; (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const double angle = AngleRadians(from, to);
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    // The turn goes at most to the target and, when maxRadiansDelta is negative, at most to the opposite direction.
    const double pi = 3.14159265358979323846;
    double step = maxRadiansDelta;
    if (step >= angle) return to * length;
    // At an angle of pi / 2 a step of -2 is cut to -pi / 2, which points exactly away from target.
    if (step < angle - pi) step = angle - pi;

    // A unit vector perpendicular to from in the plane of the turn.
    Vector3 side = to - from * Dot(from, to);
    if (side.SqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular will do; prefer one in the horizontal plane.
        side = Cross(from, std::fabs(from.y) < 0.999f ? up() : right());
    }
    side = side.Normalized();
    // from and side are perpendicular unit vectors, so this turns from by step radians towards
    // side.
    const Vector3 direction = from * static_cast<float>(std::cos(step)) + side * static_cast<float>(std::sin(step));
    return direction.Normalized() * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // A zero, negative or NaN deltaTime leaves currentVelocity untouched as well.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Moves the working target to match the clamped change, so that maxSpeed limits the pull of a
    // distant target.
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        // Clearing the velocity along with the snap stops the next call from carrying on past the
        // target.
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
