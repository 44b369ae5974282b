/*
 * Checks the scalar helpers: angles that take the short way round, rounding with ties to even,
 * repeating ranges and damped motion. Angle results are not wrapped back into 0..360.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, DeltaAngleWrapsToTheShortWay) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180, so both half turns give +180, while 181 becomes -179.
    const Case cases[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 540, 180},
        {720, 10, 10},  {-45, 45, 90}, {0, 181, -179}, {1080.5f, 0, -0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3f) << c.current << " -> " << c.target;
    }
}

TEST(Mathf, MoveTowardsAngleAndLerpAngleGoTheShortWay) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {350, 10, 5, 355},   // forward across 360, not wrapped
        {355, 10, 30, 10},   // within reach: the target as given
        {10, 350, 5, 5},     // backward across 0
        {0, 190, 20, -20},   // 190 is -170 the short way
        {90, 90, 1, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    // t = 2 counts as 1, so the result is 10 - 20 = -10, not 350.
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2), -10, 1e-4f);  // t clamped
}

TEST(Mathf, RoundHalfEven) {
    struct Case {
        float in;
        float out;
    };
    // 8388607.5 is the largest float with a fractional half; its tie goes to the even 8388608.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},      {-0.5f, 0},     {-1.5f, -2},
        {-2.5f, -2}, {2.49999f, 2}, {2.50001f, 3}, {-2.50001f, -3}, {8388607.5f, 8388608}, {1e9f, 1e9f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToIntHalfEven(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Converting NaN or an out-of-range float to int is undefined in C++, so these inputs need
    // fixed answers: 0 and the largest int.
    EXPECT_EQ(Mathf::RoundToIntHalfEven(NAN), 0);
    EXPECT_EQ(Mathf::RoundToIntHalfEven(1e20f), 2147483647);
}

TEST(Mathf, RepeatPingPongAndInverseLerp) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 25), 1);
    // Reversed ends work: (12 - 20) / (10 - 20) = 0.8. Equal ends would divide by zero and give 0
    // instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 12), 0);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    // SmoothDamp keeps its speed here between calls, so the same variable must be passed each
    // time.
    float velocity = 0;
    float value = 0;
    float previous = value;
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    // A zero time step leaves the value where it is.
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, 0), 3);
}

}  // namespace
}  // namespace engine
