#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Vector and quaternion equality are the engine's own (squared difference below 1e-10, |dot| > 1 - 1e-6); these
// tolerant versions keep float rounding of composed rotations out of the way.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // X before Y: forward goes down first, and the turn about Y leaves down alone (Y first would give right).
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Z before Y: right goes up first (Y first would give back).
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // Z before X: right goes up, then up tips forward (X first would leave right, then Z gives up).
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerIsYTimesXTimesZAboutFixedAxes) {
    const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 5}, {89, -33, 270}};
    for (const Vector3 e : angles) {
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_EQ(Quaternion::Euler(e), expected) << e;
    }
}

TEST(Quaternion, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, 405, -45}, {45, 45, 315}},
        {{0, 0, 0}, {0, 0, 0}},
        // Past the vertical: x reads back from -90..90 with y and z half way round.
        {{100, 0, 0}, {80, 180, 180}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.in);
        ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.expected, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesRoundTripOverAGrid) {
    // Includes the straight-up and straight-down poses (x = +-90), where only y and z together are defined.
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -360; y <= 360; y += 45) {
            for (float z = -180; z <= 180; z += 30) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                for (float angle : {e.x, e.y, e.z}) {
                    ASSERT_GE(angle, 0.0f);
                    ASSERT_LT(angle, 360.0f);
                }
                ASSERT_EQ(Quaternion::Euler(e), q) << "Euler(" << x << ", " << y << ", " << z << ") read " << e;
            }
        }
    }
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Quaternion::identity()},
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
        {Vector3::back() * 5, Vector3::up(), Quaternion::Euler(0, 180, 0)},
        {Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, 270)},
        // Upwards parallel to forward: the shortest turn from forward.
        {Vector3::up(), Vector3::up(), Quaternion::Euler(270, 0, 0)},
        {Vector3::down(), Vector3::up(), Quaternion::Euler(90, 0, 0)},
        {Vector3::zero(), Vector3::up(), Quaternion::identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
        EXPECT_EQ(Quaternion::LookRotation(c.forward, c.up), c.expected) << Quaternion::LookRotation(c.forward, c.up);
    }

    // A general direction: forward maps onto it and the rotated up leans upwards, square to it.
    const Vector3 direction = Vector3{3, 4, -2};
    const Quaternion q = Quaternion::LookRotation(direction, Vector3::up());
    ExpectNear(q * Vector3::forward(), direction.Normalized());
    const Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(up, direction), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
}

TEST(Quaternion, FromToRotationMapsDirections) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down() * 3},
        {{0.3f, -0.2f, 0.9f}, {-0.3f, 0.2f, -0.9f}},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(::testing::Message() << from << " -> " << to);
        ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    }
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::FromToRotation({1, 0, 0}, {1, 1, 0})), 45.0f,
                1e-4f);
}

TEST(Quaternion, SlerpEndpointsClampAndShortWay) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 170, 5);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -2), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 3), b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), Quaternion::Angle(a, b) * 0.25f, 1e-3f);

    // 270 degrees one way is 90 the other: half way is -45 about up, for slerp and normalised lerp alike.
    const Quaternion far = Quaternion::AngleAxis(270, Vector3::up());
    const Quaternion half = Quaternion::AngleAxis(-45, Vector3::up());
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), far, 0.5f), half);
    EXPECT_EQ(Quaternion::Lerp(Quaternion::identity(), far, 0.5f), half);
    // The sign of an endpoint does not change the path.
    EXPECT_EQ(Quaternion::Slerp(a, Quaternion{-b.x, -b.y, -b.z, -b.w}, 0.5f), Quaternion::Slerp(a, b, 0.5f));
}

// The ease of every remote copy stores Lerp's result in its transform without normalising it again, so the
// result must be unit for any input: near the float's square range, past it, and not finite.
TEST(Quaternion, LerpAlwaysGivesAUnitRotation) {
    const auto squaredNorm = [](Quaternion q) {
        return static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y + static_cast<double>(q.z) * q.z +
               static_cast<double>(q.w) * q.w;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Quaternion a, b;
        float t;
        Quaternion expected;
    };
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    const Case cases[] = {
        {Quaternion::identity(), turned, 0.5f, Quaternion::Euler(0, 45, 0)},
        // Not unit on the way in: the blend is normalised all the same.
        {Quaternion{0, 0, 0, 5}, Quaternion{0, 3, 0, 0}, 1, Quaternion{0, 1, 0, 0}},
        // Squares beyond a float: blended in double precision.
        {Quaternion{0, 0, 0, 1e30f}, Quaternion{0, 1e30f, 0, 0}, 0.5f, Quaternion::Euler(0, 90, 0)},
        {Quaternion{0, 0, 0, 3e38f}, Quaternion{0, 0, 0, 3e38f}, 0.5f, Quaternion::identity()},
        // Nothing to normalise, or nothing finite: the identity.
        {Quaternion{0, 0, 0, 0}, Quaternion{0, 0, 0, 0}, 0.5f, Quaternion::identity()},
        {Quaternion{0, 0, 0, 1}, Quaternion{0, 0, 0, -1}, 0.5f, Quaternion::identity()},
        {Quaternion{inf, 0, 0, 1}, turned, 0.5f, Quaternion::identity()},
        {Quaternion{nan, 0, 0, 1}, turned, 0.5f, Quaternion::identity()},
        {turned, Quaternion{0, 0, -inf, 0}, 0.5f, Quaternion::identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " to " << c.b << " by " << c.t);
        const Quaternion result = Quaternion::Lerp(c.a, c.b, c.t);
        EXPECT_EQ(result, c.expected) << result;
        EXPECT_NEAR(squaredNorm(result), 1.0, 1e-6);
    }
    // Rotations as a copy eases them: unit well within the float's precision.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
        const Quaternion result =
            Quaternion::Lerp(Quaternion::Euler(angle(random), angle(random), angle(random)),
                             Quaternion::Euler(angle(random), angle(random), angle(random)), share(random));
        ASSERT_NEAR(squaredNorm(result), 1.0, 1e-6) << result;
    }
}

// Lerp is worked out four lanes at a time where the processor allows; the rotations it gives must be the plain
// formula's to the bit (its sums added in pairs), so that every build eases remote copies along the same path.
TEST(Quaternion, LerpGivesThePlainFormulasBits) {
    const auto plain = [](Quaternion a, Quaternion b, float t) {
        if ((a.x * b.x + a.z * b.z) + (a.y * b.y + a.w * b.w) < 0) b = {-b.x, -b.y, -b.z, -b.w};
        const float s = 1.0f - t;
        const float x = a.x * s + b.x * t, y = a.y * s + b.y * t, z = a.z * s + b.z * t, w = a.w * s + b.w * t;
        const float n = std::sqrt((x * x + z * z) + (y * y + w * w));
        return Quaternion{x / n, y / n, z / n, w / n};
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> component(-2.0f, 2.0f);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
        // Unit and not unit, pointing together and apart.
        Quaternion a{component(random), component(random), component(random), component(random)};
        Quaternion b{component(random), component(random), component(random), component(random)};
        if (i % 2 == 0) {
            a = a.Normalized();
            b = b.Normalized();
        }
        const float t = share(random);
        const Quaternion expected = plain(a, b, t);
        const Quaternion result = Quaternion::Lerp(a, b, t);
        ASSERT_EQ(std::memcmp(&result, &expected, sizeof result), 0)
            << a << " to " << b << " by " << t << ": " << result << " against " << expected;
    }
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheAngle) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 100, 0);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 40, 0));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(Quaternion, ToAngleAxisTakesTheShortWay) {
    struct Case {
        Quaternion q;
        float degrees;
        Vector3 axis;
    };
    const Case cases[] = {
        {Quaternion::AngleAxis(270, Vector3::up()), 90, Vector3::down()},
        {Quaternion::AngleAxis(-30, Vector3::right()), 30, Vector3::left()},
        {Quaternion::AngleAxis(400, Vector3{0, 0, 2}), 40, Vector3::forward()},
        {Quaternion::AngleAxis(120, Vector3{1, 1, 1}), 120, Vector3{1, 1, 1}.Normalized()},
        {Quaternion{0, 0, 0, -1}, 0, Vector3::right()},
        {Quaternion::identity(), 0, Vector3::right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "q " << c.q);
        float degrees = -1;
        Vector3 axis;
        c.q.ToAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f);
        ExpectNear(axis, c.axis);
    }
}

TEST(Quaternion, ProductsAndInverse) {
    // Non-unit quaternions multiply as they are.
    const Quaternion p = Quaternion{0, 0, 0, 2} * Quaternion{1, 0, 0, 3};
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.w, 6);
    // Composition order: (a * b) * v == a * (b * v).
    const Quaternion a = Quaternion::Euler(30, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 60, 0);
    const Vector3 v{1, 2, 3};
    ExpectNear((a * b) * v, a * (b * v));
    ExpectNear(Quaternion::Inverse(a * b) * ((a * b) * v), v);
    const Quaternion scaled{0, 0, 0, 4};
    EXPECT_FLOAT_EQ((scaled * Quaternion::Inverse(scaled)).w, 1);
    // q and -q are the same rotation.
    EXPECT_EQ(a, (Quaternion{-a.x, -a.y, -a.z, -a.w}));
    EXPECT_FALSE(a == b);
}

// Normalising skips the division for a quaternion that is (nearly) unit already; the result must stay bit for
// bit the double-precision division rounded once, for rotations near unit (where the skip is taken, binade
// edges included) and far from it.
TEST(Quaternion, NormalizedIsTheRoundedDivisionBitForBit) {
    const auto divided = [](Quaternion q) {
        const double x = q.x, y = q.y, z = q.z, w = q.w;
        const double n = std::sqrt(x * x + y * y + z * z + w * w);
        if (!(n > 1e-12)) return Quaternion::identity();
        return Quaternion{static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n),
                          static_cast<float>(w / n)};
    };
    const auto expectSame = [&](Quaternion q) {
        const Quaternion actual = q.Normalized();
        const Quaternion expected = divided(q);
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << q << " gave " << actual << ", not " << expected;
    };
    std::mt19937 random(109);
    std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
    std::uniform_int_distribution<int> ulps(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        Quaternion q = Quaternion::Euler(angle(random), angle(random), angle(random));
        // A few float steps off unit in each component, as rounded products and interpolations are.
        for (float* c : {&q.x, &q.y, &q.z, &q.w})
            for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
                *c = std::nextafter(*c, k > 0 ? 2.0f : -2.0f);
        expectSame(q);
        expectSame(Quaternion::Lerp(q, Quaternion::Euler(angle(random), angle(random), 0), 0.2f));
        expectSame(Quaternion{q.x * 3, q.y * 3, q.z * 3, q.w * 3});
    }
    // Components on the edge of their binades, where the float spacing halves.
    for (const Quaternion q : {Quaternion{0.5f, 0.5f, 0.5f, 0.5f}, Quaternion{0, 0, 0, 1}, Quaternion{0, 0, 0, -1},
                               Quaternion{-0.0f, 0, 0, 1}, Quaternion{std::nextafter(0.5f, 1.0f), 0.5f, 0.5f, 0.5f},
                               Quaternion{std::nextafter(0.5f, 0.0f), 0.5f, 0.5f, 0.5f}, Quaternion{0, 0, 0, 0},
                               Quaternion{0, 0, 1e-30f, 0}, Quaternion{0, 0, 0, std::nextafter(1.0f, 2.0f)}})
        expectSame(q);
}

}  // namespace
}  // namespace engine
