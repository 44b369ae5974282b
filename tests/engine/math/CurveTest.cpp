#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Curve.h"

namespace engine {
namespace {

TEST(Curve, EvaluatesHermiteAndClampsOutsideTheKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Curve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"empty", Curve{}, 3, 0},
        {"single key", Curve{{2, 7, 1, 1}}, -100, 7},
        {"linear middle", Curve::Linear(0, 0, 2, 10), 1, 5},
        {"linear before", Curve::Linear(0, 0, 2, 10), -1, 0},
        {"linear after", Curve::Linear(0, 0, 2, 10), 3, 10},
        {"linear at last key", Curve::Linear(0, 0, 2, 10), 2, 10},
        {"constant", Curve::Constant(0, 1, 4), 0.3f, 4},
        // Flat tangents: 3s^2 - 2s^3 at s = 0.25.
        {"ease in out", Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // Tangents are per unit time, so they scale with the key spacing (2): a bump of 0.5 between two zeros.
        {"tangents scale with spacing", Curve{{0, 0, 0, 1}, {2, 0, -1, 0}}, 1, 0.5f},
        // Keys given out of order are sorted.
        {"unsorted keys", Curve{{2, 10, 5, 5}, {0, 0, 5, 5}}, 1, 5},
        // An infinite tangent holds the left value until the next key.
        {"stepped", Curve{{0, 1, 0, inf}, {1, 5, 0, 0}}, 0.99f, 1},
        {"stepped at key", Curve{{0, 1, 0, inf}, {1, 5, 0, 0}}, 1, 5},
        {"three keys, second span", Curve{{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 4, 1, 1}}, 2, 2.75f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(Curve, AddKeyKeepsTimeOrderAndRejectsDuplicateTimes) {
    Curve curve;
    EXPECT_EQ(curve.Duration(), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 1);
    EXPECT_EQ(curve.AddKey(2, 20), 1);
    EXPECT_EQ(curve.AddKey(2, 99), -1);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].value, 20);
    EXPECT_EQ(curve.Duration(), 3);
    EXPECT_EQ(curve.MoveKey(0, Keyframe{4, 40, 0, 0}), 2);
    EXPECT_EQ(curve.keys().front().time, 2);
    EXPECT_EQ(curve.Evaluate(10), 40);
}

}  // namespace
}  // namespace engine
