// The small visual components: the menu truck's drop to the ground, the pulse, the colour hand-over, the
// helix and the preview's drag.
#include <gtest/gtest.h>

#include <cmath>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "presentation/MaterialEffects.h"
#include "presentation/RaycastToGround.h"
#include "presentation/RotationCamera.h"
#include "presentation/SpinningProps.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

// Offers a truck hung in mid-air and a slab of ground to drop it on; the tests of the other
// components build their own objects.
class SmallVisualComponentsTest : public testing_support::EngineTest {
protected:
    // A truck standing at `height` with its ground finder on, as the menu's spawn leaves it.
    engine::Rigidbody* HeldTruck(float height) {
        engine::GameObject* truck = NewObject("Truck");
        truck->transform().setPosition({0, height, 0});
        auto* body = truck->Add<engine::Rigidbody>();
        // Gravity is off and the constraints are full, so a later change to them must come from
        // the ground finder. The kinematic flag is not set here, so finding it true is the
        // finder's doing as well.
        body->constraints = engine::kFreezeAll;
        body->useGravity = false;
        // The truck's own body collider, on the vehicle layer the ray passes through.
        engine::GameObject* shell = engine::GameObject::Create("Shell", truck);
        shell->setLayer(engine::Layers::NumberOf("RCC"));
        shell->Add<engine::BoxCollider>()->size = {2, 2, 2};
        engine::GameObject::Create("RaycastToGround", truck)->Add<Jov::RaycastToGround>();
        return body;
    }
    engine::GameObject* Ground(float top) {
        engine::GameObject* ground = NewObject("Ground");
        // The box is 1 high and centred on its position, so half a unit down puts its upper face
        // at `top`: Ground(-5) is centred at -5.5.
        ground->transform().setPosition({0, top - 0.5f, 0});
        ground->Add<engine::BoxCollider>()->size = {50, 1, 50};
        return ground;
    }
};

TEST_F(SmallVisualComponentsTest, TheTruckIsHeldOverEmptySpaceAndLetDownOnceGroundIsBelow) {
    // HeldTruck looks this layer up by name, so the name has to exist before the truck is built.
    engine::Layers::SetName(8, "RCC");
    engine::Rigidbody* truck = HeldTruck(20);
    StepSeconds(0.5);
    EXPECT_TRUE(truck->kinematic) << "its own collider is no ground";
    EXPECT_NE(truck->gameObject().transform().ChildNamed("RaycastToGround"), nullptr);

    // Ground arrives 25 units below a truck that has already been waiting, so the finder has to
    // keep looking after its first miss, and its object is gone once it succeeds.
    Ground(-5);
    StepSeconds(0.1);
    EXPECT_FALSE(truck->kinematic);
    EXPECT_TRUE(truck->useGravity);
    EXPECT_EQ(truck->constraints, 42) << "it may fall and tilt, nothing else";
    EXPECT_EQ(truck->gameObject().transform().ChildNamed("RaycastToGround"), nullptr);
}

TEST_F(SmallVisualComponentsTest, NoDropDuringAnOnlineDrive) {
    NewObject("GameManager")->Add<Jov::GameManager>()->onlineMode = true;
    Ground(0);
    // Ground lies 2 units below, close enough for a drop, so the online mode alone accounts for
    // the truck staying held.
    engine::Rigidbody* truck = HeldTruck(2);
    StepSeconds(0.5);
    EXPECT_TRUE(truck->kinematic);
    EXPECT_EQ(truck->constraints, engine::kFreezeAll);
}

TEST_F(SmallVisualComponentsTest, TheGlowPulsesBetweenAFifthAndFull) {
    const struct {
        // One full pulse takes 3.2, sampled at its quarters: the middle level 0.6 is halfway
        // between 0.2 and 1.0, on the way up and on the way down.
        double time;
        float level;
    } levels[] = {{0, 0.2f}, {0.8, 0.6f}, {1.6, 1.0f}, {2.4, 0.6f}, {3.2, 0.2f}};
    for (const auto& c : levels) EXPECT_NEAR(Jov::pulsingLights::Level(c.time), c.level, 1e-4f) << c.time;
}

TEST_F(SmallVisualComponentsTest, OnlyColoursChangedAfterTheStartReachTheMaterial) {
    engine::GameObject* object = NewObject("Prop");
    auto* renderer = object->Add<engine::MeshRenderer>();
    engine::Material shared("Paint");
    shared.setColor(engine::Color::red());
    renderer->SetSharedMaterial(&shared);
    auto* colours = object->Add<Jov::TGUtilsMaterialInstance>();
    // Set before the first frame, so it counts as the starting value and must not replace the red
    // from the shared material.
    colours->MainColor = engine::Color::green();
    Step(2);
    ASSERT_TRUE(colours->mat);
    EXPECT_EQ(colours->mat->color(), engine::Color::red()) << "the starting colour is only remembered";
    colours->EmissionColor = engine::Color::blue();
    Step();
    EXPECT_EQ(colours->mat->GetColor("_EmissionColor"), engine::Color::blue());
    EXPECT_FALSE(shared.HasColor("_EmissionColor")) << "the renderer's own copy, not the shared one";
}

TEST_F(SmallVisualComponentsTest, TheHelixKeepsItsRadiusAndStartsAgainAtTheBottom) {
    auto* spin = NewObject("Spin")->Add<Jov::TestSpin>();
    spin->spinSpehere = NewObject("Sphere");
    spin->speedY = 60;
    StepSeconds(1);
    const Vector3 at = spin->spinSpehere->transform().position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 15, 0.05f);
    EXPECT_NEAR(at.y, 60, 1.5f);
    // Without the restart the sphere would be near 60 + 2.5 * 60 = 210, so a height below 60 shows
    // it went back down.
    StepSeconds(2.5);
    EXPECT_LT(spin->spinSpehere->transform().position().y, 60) << "past the top it starts again from below";
}

TEST_F(SmallVisualComponentsTest, APreviewKeepsTurningByTheLastDragStep) {
    auto* view = NewObject("Preview")->Add<Jov::RotationCamera>();
    // With automatic turning off, what happens after the release comes from the drag. The steps
    // between the pointer calls give press, move and release a frame each.
    view->SpeedAutoRotation = 0;
    Step();
    engine::Input::Test::PressPointer({100, 100});
    Step();
    engine::Input::Test::MovePointer({160, 100});
    Step();
    engine::Input::Test::ReleasePointer();
    Step();
    const float step = view->mp;
    EXPECT_GT(step, 0);
    const float before = view->r;
    Step(10);
    EXPECT_NEAR(view->r - before, 10 * step, 1e-3f);
}

}  // namespace
