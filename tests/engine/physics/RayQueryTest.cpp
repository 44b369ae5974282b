/*
 * Casts rays through small scenes and checks which collider is reported, how far away and with
 * what normal. The fixture lays a row of objects along +z that differ in layer, trigger flag and
 * active state, and the first two tests query that row. The third places one shape at a time at z
 * 50 and casts from z 40, beyond the row. Whether triggers count depends on the query's own
 * setting or, when that defers, on a global switch that the first test sets before the queries
 * relying on it.
 */
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggers;
using engine::Vector3;

// Along +z from the origin: a switched-off box (z 2), a box on an inactive object (z 3), "near" (z 5), a trigger
// (z 10), a box on "Ignore Raycast" (z 15) and a ball on "Water" (z 20), each 1 m across.
class RayQueryTest : public PhysicsFixture {
protected:
    // The two disabled objects stand nearer than "near", so a query that failed to skip them would
    // report them first.
    RayQueryTest() {
        Box("off", {0, 0, 2}, Vector3::one())->setEnabled(false);
        Box("hidden", {0, 0, 3}, Vector3::one())->gameObject().SetActive(false);
        Box("near", {0, 0, 5}, Vector3::one());
        Box("trigger", {0, 0, 10}, Vector3::one())->trigger = true;
        Box("ignored", {0, 0, 15}, Vector3::one())->gameObject().setLayer(2);
        Ball("ball", {0, 0, 20}, 0.5f)->gameObject().setLayer(4);
    }
    // Puts name and distance into one comparable string. std::to_string prints six decimals, so
    // 4.5 reads "4.500000"; the row's distances are halves, which a float holds exactly.
    static std::string Describe(const std::optional<engine::RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name() + "@" + std::to_string(hit->distance) : "none";
    }
};

// Distances run to the surface, not the centre: "near" at z 5 is half a metre deep on each side,
// so 4.5, and a reach of 4 falls short of it.
TEST_F(RayQueryTest, MasksTriggersAndSwitchedOffCollidersDecideTheNearestHit) {
    struct Case {
        const char* label;
        LayerMask mask;
        QueryTriggers triggers;
        bool globalTriggers;
        float maxDistance;
        std::string expected;
    };
    // A given mask replaces the default one, so "all but Default" passes over "near" and the
    // trigger and does hit the box on Ignore Raycast. Asking for triggers still gives "near",
    // which is closer than the trigger.
    const Case cases[] = {
        {"default: all but Ignore Raycast, no triggers", engine::Layers::DefaultRaycastMask(),
         QueryTriggers::UseGlobal, false, 100, "near@4.500000"},
        {"out of reach", engine::Layers::DefaultRaycastMask(), QueryTriggers::UseGlobal, false, 4, "none"},
        {"triggers asked for", engine::Layers::DefaultRaycastMask(), QueryTriggers::Collide, false, 100,
         "near@4.500000"},
        {"by name", LayerMask::FromNames({"Water"}), QueryTriggers::UseGlobal, false, 100, "ball@19.500000"},
        {"all but Default", LayerMask::AllBut({"Default"}), QueryTriggers::UseGlobal, false, 100,
         "ignored@14.500000"},
        {"names no layer carries", LayerMask::FromNames({"Nowhere"}), QueryTriggers::UseGlobal, false, 100, "none"},
        {"the global switch", LayerMask::AllBut({"Water"}), QueryTriggers::UseGlobal, true, 100, "near@4.500000"},
    };
    for (const Case& c : cases) {
        // Set for each case, since the switch is global and would otherwise carry over from the
        // case before.
        Physics::setQueriesHitTriggers(c.globalTriggers);
        EXPECT_EQ(Describe(Physics::Ray(Vector3::zero(), Vector3::forward(), c.maxDistance, c.mask, c.triggers)),
                  c.expected)
            << c.label;
    }
    // Past "near", a trigger is hit only when asked, by the query or by the switch.
    Physics::setQueriesHitTriggers(false);
    // From z 6 the trigger's face is 3.5 away and the ball's 13.5; the box at z 15 between them is
    // left out by the default mask.
    EXPECT_EQ(Describe(Physics::Ray(Vector3{0, 0, 6}, Vector3::forward())), "ball@13.500000");
    EXPECT_EQ(Describe(Physics::Ray(Vector3{0, 0, 6}, Vector3::forward(), 100, engine::Layers::DefaultRaycastMask(),
                                    QueryTriggers::Collide)),
              "trigger@3.500000");
    Physics::setQueriesHitTriggers(true);
    EXPECT_EQ(Describe(Physics::Ray(Vector3{0, 0, 6}, Vector3::forward())), "trigger@3.500000");
    // The query's own Ignore wins over the global switch, which is still on here.
    EXPECT_EQ(Describe(Physics::Ray(Vector3{0, 0, 6}, Vector3::forward(), 100, engine::Layers::DefaultRaycastMask(),
                                    QueryTriggers::Ignore)),
              "ball@13.500000");
}

TEST_F(RayQueryTest, RayAllListsEveryHitNearestFirst) {
    // Behind the origin, so it must be missing from the list: a ray reaches forward only. The
    // disabled and inactive boxes must be missing too, even with every layer and triggers
    // included.
    Box("behind", {0, 0, -5}, Vector3::one());
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit :
         Physics::RayAll(Vector3::zero(), Vector3::forward(), 100, LayerMask::Everything(), QueryTriggers::Collide))
        names.push_back(hit.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "trigger", "ignored", "ball"}));
}

TEST_F(RayQueryTest, EachShapeIsHitOnItsSurfaceWithItsNormal) {
    struct Case {
        const char* label;
        std::function<engine::Collider*()> build;
        Vector3 origin;
        float distance;
        Vector3 normal;
    };
    // Upright, 2 m tall, radius 0.5: its round ends begin 0.5 m above and below its centre.
    const auto capsule = [this]() -> engine::Collider* {
        // No size is set, so both capsule cases rest on the collider's default height and radius.
        auto* shape = NewObject("shape")->Add<engine::CapsuleCollider>();
        shape->transform().setPosition({0, 0, 50});
        return shape;
    };
    // Each distance is 10 minus the depth of the surface in front of the centre. The turned box
    // has 0.5 / cos 30° = 0.57735. The ball's radius doubles to 1 with its scale. At height 0.8
    // the ray passes 0.3 above the centre of the capsule's round end, so the depth is sqrt(0.25 -
    // 0.09) = 0.4 and the normal (0, 0.3, -0.4) / 0.5. The mesh box spans z 49 to 53, its centre
    // moved by 1 and its size 4.
    const Case cases[] = {
        {"box turned 30 degrees",
         [this] {
             engine::BoxCollider* box = Box("shape", {0, 0, 50}, Vector3::one());
             box->transform().setEulerAngles({0, 30, 0});
             return box;
         },
         {0, 0, 40}, 10 - 0.57735f, {-0.5f, 0, -0.866025f}},
        {"ball scaled twice",
         [this] {
             engine::SphereCollider* ball = Ball("shape", {0, 0, 50}, 0.5f);
             ball->transform().setLocalScale({2, 2, 2});
             return ball;
         },
         {0, 0, 40}, 9, {0, 0, -1}},
        {"capsule side", capsule, {0, 0, 40}, 9.5f, {0, 0, -1}},
        {"capsule round end", capsule, {0, 0.8f, 40}, 9.6f, {0, 0.6f, -0.8f}},
        {"mesh by its box, with a moved centre",
         [this] {
             auto* mesh = NewObject("shape")->Add<engine::MeshCollider>();
             mesh->meshBounds = engine::Bounds({0, 0, 1}, {4, 4, 4});
             mesh->transform().setPosition({0, 0, 50});
             return mesh;
         },
         {0, 0, 40}, 9, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        engine::Collider* shape = c.build();
        const auto hit = Physics::Ray(c.origin, Vector3::forward(), 100, LayerMask::Everything());
        // Stops the test on a miss, because the lines below read through the optional.
        ASSERT_TRUE(hit) << c.label;
        EXPECT_EQ(hit->collider.get(), shape) << c.label;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.label;
        EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0, 1e-4f) << c.label << " " << hit->normal;
        EXPECT_EQ(hit->point, c.origin + Vector3::forward() * hit->distance) << c.label;
        // The next shape is built in the same place, so this one has to be gone at once or it
        // could take the next ray.
        engine::World::DestroyNow(&shape->gameObject());
    }
}

}  // namespace
}  // namespace physics_test
