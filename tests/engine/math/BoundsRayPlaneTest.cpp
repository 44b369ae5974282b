/*
 * Checks boxes, rays and planes against values worked out by hand. Boxes are built from a centre
 * and a full size, and rays normalise their direction, so the distances from both raycasts are in
 * world units. Touching a box's surface counts as contact. The tables pair each input with its
 * expected answer, including the misses.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace engine {
namespace {

TEST(Bounds, ContainsAndIntersectsCountTheSurface) {
    const Bounds unit(Vector3::zero(), Vector3{2, 2, 2});
    EXPECT_EQ(unit.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(unit.max(), (Vector3{1, 1, 1}));
    struct Case {
        Vector3 point;
        bool inside;
    };
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{1, 1, 1}, true}, Case{{1.01f, 0, 0}, false}}) {
        EXPECT_EQ(unit.Contains(c.point), c.inside) << c.point;
    }
    struct Pair {
        Bounds other;
        bool meets;
    };
    // The first box spans x 1..3 and only touches the unit box at x = 1, which counts. The second
    // starts at 1.1 and misses. The last is wide in x and z but spans y 4.5..5.5, and a gap on one
    // axis is enough to miss.
    for (const Pair& p : {Pair{Bounds({2, 0, 0}, {2, 2, 2}), true}, Pair{Bounds({2.1f, 0, 0}, {2, 2, 2}), false},
                          Pair{Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}), true}, Pair{Bounds({0, 5, 0}, {9, 1, 9}), false}}) {
        EXPECT_EQ(unit.Intersects(p.other), p.meets) << p.other;
        EXPECT_EQ(p.other.Intersects(unit), p.meets) << p.other;
    }
}

TEST(Bounds, EncapsulateGrowsToPointsAndBoxes) {
    // A box of zero size still contains its centre, so the origin stays part of the result. The
    // point stretches x to 0..2 and y to -1..0; the second box, spanning x -4..-2 and -1..1 in y
    // and z, does the rest.
    Bounds box(Vector3::zero(), Vector3::zero());
    box.Encapsulate(Vector3{2, -1, 0});
    box.Encapsulate(Bounds({-3, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(box.min(), (Vector3{-4, -1, -1}));
    EXPECT_EQ(box.max(), (Vector3{2, 1, 1}));
    EXPECT_EQ(box.ClosestPoint({10, 0, 0}), (Vector3{2, 0, 0}));
}

TEST(Bounds, IntersectRayGivesTheEntryDistanceOrZeroFromInside) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hits;
        float distance;
    };
    // The box spans -1..1 in x and y and 4..6 in z. The diagonal ray reaches x = -1 and z = 4
    // together after 4 units along each axis, so its distance is 4 * sqrt(2) = 5.6569.
    const Case cases[] = {
        {Ray({0, 0, 0}, {0, 0, 3}), true, 4},       // direction normalised
        {Ray({0, 0, 5}, {1, 0, 0}), true, 0},       // from inside
        {Ray({0, 0, 0}, {0, 0, -1}), false, 0},     // box behind
        {Ray({0, 1.5f, 0}, {0, 0, 1}), false, 0},   // passes above
        {Ray({-5, 0, 0}, {1, 0, 1}), true, 5.6569f},  // diagonal, through the corner edge region
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hits) << c.ray;
        // The distance is checked only for hits; the 0 in the rows that miss is a filler.
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-3f) << c.ray;
        }
    }
}

TEST(Ray, DirectionIsNormalisedAndGetPointWalksAlongIt) {
    const Ray ray({1, 0, 0}, {0, 10, 0});
    EXPECT_EQ(ray.direction, Vector3::up());
    EXPECT_EQ(ray.GetPoint(2.5f), (Vector3{1, 2.5f, 0}));
}

TEST(Plane, FromNormalAndPointOrThreePointsSidesAndRaycast) {
    const Plane floor(Vector3{0, 2, 0}, Vector3{5, 1, 5});  // y = 1, facing up
    EXPECT_EQ(floor.normal, Vector3::up());
    // The distance is minus the dot product of normal and point: -(1 * 1) = -1. A point's signed
    // distance adds it back, so y = 4 gives 4 - 1 = 3.
    EXPECT_FLOAT_EQ(floor.distance, -1);
    const Plane same(Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0});  // Cross(b - a, c - a) is up
    EXPECT_EQ(same.normal, floor.normal);
    EXPECT_FLOAT_EQ(same.distance, floor.distance);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({0, 4, 0}), 3);
    EXPECT_TRUE(floor.GetSide({0, 4, 0}));
    EXPECT_FALSE(floor.SameSide({0, 4, 0}, {0, -4, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({3, 7, 2}), (Vector3{3, 1, 2}));

    struct Case {
        Ray ray;
        bool hits;
        float enter;
    };
    const Case cases[] = {
        {Ray({0, 5, 0}, {0, -1, 0}), true, 4},
        {Ray({0, 5, 0}, {0, 1, 0}), false, -4},  // the plane is behind
        {Ray({0, 5, 0}, {1, 0, 0}), false, 0},   // parallel
        {Ray({0, 3, 0}, {0, -1, 1}), true, 2.8284f},
    };
    for (const Case& c : cases) {
        float enter = 99;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hits) << c.ray;
        // Unlike the box test, this checks enter on misses too: negative when the plane lies
        // behind, 0 when parallel, so the starting 99 must be overwritten. The last ray is 2 above
        // the plane and drops 1/sqrt(2) per unit, giving 2.8284.
        EXPECT_NEAR(enter, c.enter, 1e-3f) << c.ray;
    }
}

}  // namespace
}  // namespace engine
