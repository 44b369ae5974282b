/*
 * Checks that a gradient evaluates its colour keys and its alpha keys separately, in blending and
 * in fixed mode, and clamps outside the keys.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

namespace engine {
namespace {

TEST(Gradient, EvaluatesColourAndAlphaKeysApart) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // Alpha keys at other times than the colour keys, and given out of order.
    const Gradient blend({{red, 0.2f}, {blue, 0.6f}}, {{0.0f, 1}, {1, 0}});
    Gradient fixed = blend;
    fixed.setMode(GradientMode::Fixed);
    struct Case {
        const char* name;
        // The temporary gradient in the first row lives as long as the cases array, because brace
        // initialisation binds it to this reference.
        const Gradient& gradient;
        float time;
        Color expected;
    };
    // Time 0.4 is half way between colour keys 0.2 and 0.6, but alpha runs over 0..1 and gives
    // 0.6.
    const Case cases[] = {
        {"empty reads white and opaque", Gradient{}, 0.5f, {1, 1, 1, 1}},
        {"before the first key", blend, 0, {1, 0, 0, 1}},
        {"between keys", blend, 0.4f, {0.5f, 0, 0.5f, 0.6f}},
        {"after the last key", blend, 0.9f, {0, 0, 1, 0.1f}},
        {"fixed holds the next key", fixed, 0.4f, {0, 0, 1, 0}},
        {"fixed at a key", fixed, 0.2f, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Color got = c.gradient.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace engine
