/*
 * Tests the garage page that clears old rims off the current truck's wheels, and the component
 * that spins a rim. The fixture puts a truck with extra rear wheels into a spawner, which is where
 * the page finds it, and the tests hang two named objects under each wheel to see which ones go.
 * The spinner test does without the truck and uses a plain body with a fixed velocity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "truck/support/TruckFixture.h"
#include "engine/physics/Rigidbody.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/garage/RimRotator.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace rim_panel_test {

// The garage's rim page beside the spawner, whose current truck has two extra rear wheels.
class MyTrucksCustomizeRimPanelTest : public truck_test::TruckFixture {
protected:
    MyTrucksCustomizeRimPanelTest() {
        auto* spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
        panel = NewObject("RimPage")->Add<Jov::MyTrucksCustomizeRimPanel>();
        car = MakeTruck("truck_a", truck_test::TruckOptions{.extraRearWheels = 2});
        // The page is given no truck directly. The pool must be in place before `DestroyOldRims`
        // is called, as it works on the spawner's current truck.
        spawner->currentTruckPool = std::make_shared<Jov::TruckPool>("truck_a", car, &PropertiesOf(*car));
        Step();
    }

    std::vector<engine::Transform*> MainWheels() const {
        return {car->FrontLeftWheelTransform.get(), car->FrontRightWheelTransform.get(),
                car->RearLeftWheelTransform.get(), car->RearRightWheelTransform.get()};
    }

    // Two objects under every wheel, main and extra.
    void TwoRimsUnderEveryWheel() {
        std::vector<engine::Transform*> wheels = MainWheels();
        for (const auto& extra : car->ExtraRearWheelsTransform) wheels.push_back(extra.get());
        // The order of the names matters: "Rim" becomes child 0 and "OlderRim" child 1, which
        // tells the tests which of the two was removed.
        for (engine::Transform* wheel : wheels)
            for (const char* name : {"Rim", "OlderRim"}) engine::GameObject::Create(name, &wheel->gameObject());
    }

    Jov::MyTrucksCustomizeRimPanel* panel = nullptr;
    Jov::VehicleController* car = nullptr;
};

TEST_F(MyTrucksCustomizeRimPanelTest, OldRimsGoFromTheMainWheelsAndOneFromEachExtraWheel) {
    EXPECT_EQ(Jov::MyTrucksCustomizeRimPanel::Instance.get(), panel);
    TwoRimsUnderEveryWheel();
    panel->DestroyOldRims();
    // Removed objects are counted only after a frame has passed, so that the destruction has taken
    // effect.
    Step();
    for (engine::Transform* wheel : MainWheels()) EXPECT_EQ(wheel->ChildCount(), 0u);
    for (const auto& extra : car->ExtraRearWheelsTransform) {
        // An extra wheel loses just its first child, "Rim", whereas the main wheels are emptied.
        ASSERT_EQ(extra->ChildCount(), 1u);
        EXPECT_EQ(extra->Child(0)->gameObject().name(), "OlderRim");
    }
}

TEST_F(MyTrucksCustomizeRimPanelTest, ATruckWithABareMainWheelKeepsEveryRim) {
    TwoRimsUnderEveryWheel();
    engine::Transform* bare = car->RearRightWheelTransform.get();
    while (bare->ChildCount() > 0) engine::World::DestroyNow(&bare->Child(0)->gameObject());
    panel->DestroyOldRims();
    Step();
    // One main wheel without a child stops the whole removal, for the other main wheels and for
    // the extra ones too.
    EXPECT_EQ(car->FrontLeftWheelTransform->ChildCount(), 2u);
    EXPECT_EQ(car->ExtraRearWheelsTransform[0]->ChildCount(), 2u);
}

// The spinner turns by the parent body's speed in degrees each frame, whatever the frame's length.
TEST_F(MyTrucksCustomizeRimPanelTest, ARimSpinnerTurnsByItsBodysSpeedEachFrameTheOtherWayWhenRight) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        engine::GameObject* body = NewObject("Body");
        auto* rigidbody = body->Add<engine::Rigidbody>();
        // Gravity would add to the speed each frame, and the spinner's velocity would no longer be
        // 2.
        rigidbody->useGravity = false;
        rigidbody->setVelocity({0, 0, 2});
        auto* spinner = engine::GameObject::Create("Rim", body)->Add<Jov::RimRotator>();
        spinner->right = right;
        Step();
        // The angle is read after the first frame, so the start-up of the spinner is not part of
        // the measured turn.
        const float first = spinner->transform().localEulerAngles().x;
        Step(2);
        EXPECT_NEAR(spinner->velocity, right ? -2.f : 2.f, 1e-4);
        const float turned = spinner->transform().localEulerAngles().x - first;
        // A speed of 2 turns the rim 2 degrees in each frame, so two frames give 4, or -4 on the
        // right side.
        EXPECT_NEAR(turned, right ? -4.f : 4.f, 1e-3) << "two frames, two degrees each";
    }
}

}  // namespace rim_panel_test
