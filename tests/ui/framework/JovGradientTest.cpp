/*
 * Checks that blending two gradients gives a gradient with keys at the combined key times of both,
 * each holding the mix of what the two evaluate to there. A table varies the blend factor and the
 * two flags that leave out alpha-key or colour-key times. The shorthand functions are then
 * compared with the full call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Gradient.h"
#include "ui/framework/JovGradient.h"

namespace {

using engine::Color;
using engine::Gradient;

// Colour keys at 0 and 1, alpha keys at 0 and 0.5; the other has its colour keys at 0.25 and 1 and its alpha
// keys at 0 and 1, so the collected times are 0, 1, 0.25 from the colour keys and 0.5 from the alpha keys.
Gradient FirstGradient() { return Gradient({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0.5f, 0.5f}}); }
Gradient SecondGradient() { return Gradient({{Color::green(), 0.25f}, {Color::white(), 1}}, {{0, 0}, {1, 1}}); }

// Times are returned in stored order, so comparing them with a sorted row also checks that the
// result is sorted and free of duplicates: both gradients have a key at 1, yet 1 is expected once.
std::vector<float> KeyTimes(const Gradient& g) {
    std::vector<float> times;
    for (const auto& key : g.colorKeys()) times.push_back(key.time);
    return times;
}

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

TEST(JovGradientTest, BlendsTheTwoGradientsAtEveryCollectedKeyTime) {
    struct Row {
        const char* name;
        float t;
        bool noAlpha, noColor;
        std::vector<float> times;  // sorted
        float blend;               // where between the two the keys must lie
    };
    // The flags choose whose times are collected, not which channels are blended: without alpha
    // times the 0.5 key is dropped, but each remaining colour key still has its alpha key.
    const std::vector<Row> rows = {
        {"t 0 gives the first", 0, false, false, {0, 0.25f, 0.5f, 1}, 0},
        {"t 1 gives the second", 1, false, false, {0, 0.25f, 0.5f, 1}, 1},
        {"half way", 0.5f, false, false, {0, 0.25f, 0.5f, 1}, 0.5f},
        {"t is clamped", 3, false, false, {0, 0.25f, 0.5f, 1}, 1},
        {"no alpha: colour-key times only", 0, true, false, {0, 0.25f, 1}, 0},
        {"no colour: alpha-key times only", 1, false, true, {0, 0.5f, 1}, 1},
        {"neither: no keys", 0.5f, true, true, {}, 0},
    };
    const Gradient a = FirstGradient();
    const Gradient b = SecondGradient();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Gradient blended = Jov::JovGradient::Lerp(a, b, row.t, row.noAlpha, row.noColor);
        EXPECT_EQ(KeyTimes(blended), row.times);
        ASSERT_EQ(blended.alphaKeys().size(), blended.colorKeys().size()) << "one alpha key per colour key";
        for (std::size_t i = 0; i < row.times.size(); ++i) {
            const float time = row.times[i];
            // Worked for alpha at time 0.25, half way: the first gradient gives 0.75, the second
            // 0.25, so the key must hold 0.5.
            const Color expected = Color::Lerp(a.Evaluate(time), b.Evaluate(time), row.blend);
            // The expected alpha is put into the colour key so that this line compares just red,
            // green and blue; alpha is checked on its own key next.
            ExpectColorNear(blended.colorKeys()[i].color.WithAlpha(expected.a), expected);
            EXPECT_NEAR(blended.alphaKeys()[i].alpha, expected.a, 1e-5);
            EXPECT_FLOAT_EQ(blended.alphaKeys()[i].time, time);
        }
    }
    EXPECT_EQ(Jov::JovGradient::LerpNoAlpha(a, b, 0.5f), Jov::JovGradient::Lerp(a, b, 0.5f, true, false));
    EXPECT_EQ(Jov::JovGradient::LerpNoColor(a, b, 0.5f), Jov::JovGradient::Lerp(a, b, 0.5f, false, true));
    EXPECT_EQ(Jov::JovGradient::Lerp(a, b, 0.5f), Jov::JovGradient::Lerp(a, b, 0.5f, false, false));
}

}  // namespace
