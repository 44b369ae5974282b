/*
 * Checks the 3D and 2D vector functions against values worked out by hand. The cases cover
 * equality, angles, turning, stepping, projection, clamping and interpolation. EXPECT_EQ on two
 * vectors uses their own tolerant equality, so results whose error may be larger are compared by
 * the length of the difference or by angle instead. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(Vector3, EqualityIsWithinSquaredDistance1eMinus10) {
    EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1, 2, 3.000009f}));  // squared difference 8e-11
    EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1, 2, 3.00002f}));   // 4e-10
}

// For the 0.001 slope the expected angle is atan(0.001) = 0.0572958 degrees. An arc cosine of a
// float dot product would miss the 1e-4 tolerance here, because cosines this close to 1 are too
// coarsely spaced. A zero vector has no direction, and its angle is 0 rather than NaN.
TEST(Vector3, AngleIsAccurateForSmallAndStraightAngles) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), Vector3::back(), 180},
        {Vector3{1, 0, 0}, Vector3{1, 0.001f, 0}, 0.0572958f},
        {Vector3{2, 2, 0}, Vector3{0, 5, 0}, 45},
        {Vector3::zero(), Vector3::up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << c.from << " " << c.to;
    }
    // The sign depends on the axis: about up, turning from forward to right is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
}

TEST(Vector3, RotateTowardsLimitsTurnAndLength) {
    struct Case {
        Vector3 current, target;
        float maxRadians, maxMagnitude;
        Vector3 expected;
    };
    // Each component of the unit vector halfway between forward and right, about 0.7071. The first
    // case scales it by 3, the length 2 grown by 1.
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        // 45 degrees of a 90 degree turn; the length moves from 2 towards 4 by 1.
        {Vector3::forward() * 2, Vector3::right() * 4, Mathf::PI / 4, 1, Vector3{s, 0, s} * 3},
        // Within reach: the target itself.
        {Vector3::forward(), Vector3::right() * 2, Mathf::PI, 5, Vector3::right() * 2},
        // Opposite directions still turn, by exactly the step.
        {Vector3::forward(), Vector3::back(), Mathf::PI / 2, 0, Vector3::left()},
        // A zero vector moves in a straight line.
        {Vector3::zero(), Vector3::up() * 3, 0.1f, 1, Vector3::up()},
    };
    for (const Case& c : cases) {
        const Vector3 r = Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
        EXPECT_LT((r - c.expected).Magnitude(), 1e-4f) << c.current << " -> " << c.target << " gave " << r;
    }
}

TEST(Vector3, MoveTowardsProjectAndClamp) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3{0, 0, 10}, 3), (Vector3{0, 0, 3}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3{0, 0, 10}, 30), (Vector3{0, 0, 10}));
    // The length 7 of the direction must cancel out; a zero direction, two lines below, gives zero
    // instead of a division by zero.
    EXPECT_EQ(Vector3::Project(Vector3{3, 4, 5}, Vector3::up() * 7), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{3, 4, 5}, Vector3::up() * 7), (Vector3{3, 0, 5}));
    EXPECT_EQ(Vector3::Project(Vector3{3, 4, 5}, Vector3::zero()), Vector3::zero());
    // Length 10 is cut to 5, so each component is halved.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 6, 8}, 5), (Vector3{0, 3, 4}));
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one());
}

TEST(Vector2, AnglesAndLerp) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90);
    // Lerp holds its factor within 0 to 1, so -1 gives the start; LerpUnclamped carries on past
    // the end, 1.5 × (4, 2) = (6, 3).
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2{4, 2}, -1), Vector2::zero());
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2{4, 2}, 1.5f), (Vector2{6, 3}));
}

}  // namespace
}  // namespace engine
