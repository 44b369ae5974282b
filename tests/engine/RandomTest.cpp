/*
 * Checks the engine's random numbers: the exact generator output, the same sequence from the same
 * seed, and the limits of the values derived from it. The generator state is shared, so each test
 * seeds or sets it before drawing. Edge cases are not left to luck: a helper builds a state whose
 * next raw output is a chosen number, such as 0 or the largest one, and a single draw is then
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

// A generator state whose next output is exactly `output`: xoshiro128** returns rotl(s[1] * 5, 7) * 9, and 5 and 9
// are invertible modulo 2^32.
Random::State StateGivingNext(std::uint32_t output) {
    constexpr std::uint32_t kInverse9 = 954437177u;   // 9 * 954437177 == 1 (mod 2^32)
    constexpr std::uint32_t kInverse5 = 3435973837u;  // 5 * 3435973837 == 1 (mod 2^32)
    // Undoes the output steps in reverse: divide by 9, rotate right by 7, divide by 5, with each
    // division done by multiplying with the inverse.
    const std::uint32_t rotated = output * kInverse9;
    const std::uint32_t s1 = ((rotated >> 7) | (rotated << 25)) * kInverse5;
    // The 1 matters when s1 is 0, as for output 0: a state of all zeros would never leave zero.
    return Random::State{{1, s1, 0, 0}};
}

TEST(Random, GeneratorIsXoshiro128StarStarSeededBySplitMix64) {
    // Reference outputs of xoshiro128** from the state {1, 2, 3, 4}.
    Random::SetState(Random::State{{1, 2, 3, 4}});
    // The first by hand: s[1] is 2, 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
    const std::uint32_t expected[] = {11520u, 0u, 5927040u, 70819200u};
    for (std::uint32_t e : expected) EXPECT_EQ(Random::NextUInt32(), e);

    // splitmix64 from 1234567 gives 6457827717110365317 and 3203168211198807973, low half first.
    Random::Seed(1234567);
    const std::uint64_t a = 6457827717110365317ull;
    const std::uint64_t b = 3203168211198807973ull;
    EXPECT_EQ(Random::GetState(),
              (Random::State{{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)}}));
}

TEST(Random, SameSeedSameSequence) {
    // Mixes the kinds of draw, so that a call using up a different number of outputs would shift
    // all values after it.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(Random::Int(-1000, 1000)));
            values.push_back(Random::Float(-5, 5));
            values.push_back(Random::Unit());
            const Vector3 p = Random::OnUnitSphere();
            values.push_back(p.x);
            values.push_back(Random::InsideUnitCircle().y);
        }
        return values;
    };
    Random::Seed(42);
    const std::vector<float> first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntExcludesTheUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Int(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // The largest possible draw still lands below b.
    Random::SetState(StateGivingNext(0xFFFFFFFFu));
    EXPECT_EQ(Random::Int(0, 10), 9);
    Random::SetState(StateGivingNext(0xFFFFFFFFu));
    // The width of this range is 4294967295, more than an int can hold, so computing it as an int
    // would overflow.
    EXPECT_EQ(Random::Int(INT_MIN, INT_MAX), INT_MAX - 1);

    // b <= a gives a and draws nothing.
    const Random::State before = Random::GetState();
    EXPECT_EQ(Random::Int(5, 5), 5);
    EXPECT_EQ(Random::Int(5, 2), 5);
    EXPECT_EQ(Random::GetState(), before);
}

TEST(Random, FloatAndUnitIncludeBothEnds) {
    Random::SetState(StateGivingNext(0xFFFFFFFFu));
    // Unlike Int, the upper end itself can be drawn.
    EXPECT_EQ(Random::Unit(), 1.0f);
    Random::SetState(StateGivingNext(0));
    EXPECT_EQ(Random::Unit(), 0.0f);

    struct Case {
        std::uint32_t output;
        float a, b, expected;
    };
    // The ends must come out exactly; in float arithmetic a + (b - a) need not give b.
    const Case cases[] = {
        {0xFFFFFFFFu, 1.5f, 2.5f, 2.5f},
        {0, 1.5f, 2.5f, 1.5f},
        {0xFFFFFFFFu, 2.5f, 1.5f, 2.5f},  // order does not matter
        {0, 2.5f, 1.5f, 1.5f},
        {0xFFFFFFFFu, -0.1f, 0.7f, 0.7f},
        {12345, 3, 3, 3},
    };
    for (const Case& c : cases) {
        Random::SetState(StateGivingNext(c.output));
        EXPECT_EQ(Random::Float(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }

    Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Float(3, -1);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(Random, SphereAndCirclePoints) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        // Needs a tolerance because scaling a point to length 1 rounds.
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
