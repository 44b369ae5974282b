/*
 * Checks the easing functions, which map the elapsed share of a tween, 0 to 1, onto its progress.
 * Each shape in the table must start at 0 and end at 1, and its value half way tells it from its
 * neighbours. More samples then test the joined halves and the overshoot.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace engine {
namespace {

TEST(Easing, ValuesAtStartMiddleAndEnd) {
    struct Case {
        const char* name;
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {"Linear", Ease::Linear, 0.5f},
        {"InSine", Ease::InSine, 0.2928932f},  // 1 - cos(pi/4)
        {"OutSine", Ease::OutSine, 0.7071068f},
        {"InOutSine", Ease::InOutSine, 0.5f},
        {"InQuad", Ease::InQuad, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.5f},
        {"InCubic", Ease::InCubic, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.5f},
        {"OutBack", Ease::OutBack, 1.0876975f},  // past the end half way
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-6f) << c.name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << c.name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-6f) << c.name;
    }
    // The in-out shapes are made of two halves that must meet.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    // The second half mirrors the first: 1 - 2 * 0.25^2 = 0.875 for the quadratic and 1 - 4 *
    // 0.25^3 = 0.9375 for the cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
    // OutBack peaks 10% past the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-4f);
}

}  // namespace
}  // namespace engine
