/*
 * Implements stepping, wrapping, rounding and damping of scalars. The angle functions build on
 * Repeat, which brings a difference into one turn before it is folded to the short way round.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself stops the last step from overshooting; a negative maxDelta never
    // passes this test.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor makes negatives wrap upwards: Repeat(-30, 360) is 330. The clamp catches results that
// rounding pushes out of range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a double-length cycle: PingPong(5, 3) wraps to 5 in 0..6, then 3 - |5 - 3| = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, not target, to go the short way: 350 towards 10 by 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term keeps the bound above zero, so 0 matches 0 under the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::RoundHalfEven(float value) {
    const float whole = std::trunc(value);
    // The fractional part of a float is exact, so this finds true halves only.
    if (std::fabs(value - whole) == 0.5f) return 2.0f * std::round(value * 0.5f);
    return std::round(value);
}

int Mathf::RoundToIntHalfEven(float value) {
    const float rounded = RoundHalfEven(value);
    // Casting NaN or an out-of-range float to int is undefined, so these cases are settled first.
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483648.0f) return INT_MAX;
    if (rounded < -2147483648.0f) return INT_MIN;
    return static_cast<int>(rounded);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Written negated so that a NaN deltaTime also returns current.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Moves the working target nearer when maxSpeed limits the change; the original is kept for
    // the overshoot check.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Cleared so the next call does not carry on past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace engine
