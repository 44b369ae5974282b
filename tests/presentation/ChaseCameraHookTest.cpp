/*
 * Checks how the chase camera finds its truck again after a scene load and how slope and
 * acceleration change its height and distance. The tests start a drive, set the wheels or the
 * accumulated acceleration by hand, let the camera update and measure the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "core/managers/GameManager.h"
#include "engine/math/Vector2.h"
#include "platform/vehicle/VehicleWheel.h"
#include "presentation/CameraFixture.h"
#include "truck/CarCollision.h"

namespace camera_testing {
namespace {

class ChaseCameraHookTest : public CameraFixture {
protected:
    // The root game manager only as the chase camera reads it (its start-up routine stays off).
    Jov::GameManager* RootGameManager() {
        auto* game = NewObject("RootGameManager")->Add<Jov::GameManager>();
        game->setEnabled(false);
        return game;
    }

    // Puts the truck's left wheels at these heights and gives it its trigger hub.
    void Wheels(Jov::TruckPool& truck, float rear, float front) {
        Jov::VehicleController* controller = truck.RCC.get();
        // Each tuple holds the address of a controller field, so the assignment through the slot
        // fills the controller itself and not a copy.
        for (auto [slot, name, height] : {std::tuple{&controller->RearLeftWheelCollider, "RearLeft", rear},
                                          std::tuple{&controller->FrontLeftWheelCollider, "FrontLeft", front}}) {
            engine::GameObject* wheel = engine::GameObject::Create(name, &controller->gameObject());
            wheel->transform().setLocalPosition({-1, height, 0});
            *slot = wheel->Add<platform::vehicle::VehicleWheel>();
        }
    }
};

TEST_F(ChaseCameraHookTest, AfterASceneLoadTheStillEnabledChaseCameraFindsTheNewTruckOnTheFirstFrameItIsThere) {
    engine::GameObject* first = &StartDrive()->RCC->gameObject();
    ASSERT_TRUE(chase->enabled());
    EXPECT_EQ(chase->playerCar.get(), &first->transform());

    EnterGameScene();
    engine::World::Destroy(first);
    Step(3);
    EXPECT_FALSE(chase->playerCar);
    // Unannounced, so the camera has to find the truck by its own search during the single step
    // that follows.
    auto second = SpawnTruck("truck_0", /*announce=*/false);
    Step();
    EXPECT_EQ(chase->playerCar.get(), &second->RCC->transform()) << "before any spawn event";
    EXPECT_EQ(chase->carController.get(), second->RCC.get());
}

TEST_F(ChaseCameraHookTest, TheSlopeRaisesTheCameraDownhillAndLowersItAtMostAlittleUphill) {
    auto truck = StartDrive();
    RootGameManager()->rccController = truck->RCC;
    struct Case {
        float rear, front;
        float extra;
    };
    // The extra height is 1.8 times rear minus front, with a floor of -0.15. A front wheel 0.05
    // higher gives -0.09, while 1 higher would give -1.8 and is held at -0.15. A rear wheel 1
    // higher gives the full 1.8.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, -0.15f}, Case{0, 0.05f, -0.09f}, Case{1, 0, 1.8f}}) {
        SCOPED_TRACE(testing::Message() << c.rear << " " << c.front);
        // Removes the wheels of the previous case; a slot that is still empty is passed over.
        for (auto* wheel : {truck->RCC->RearLeftWheelCollider.get(), truck->RCC->FrontLeftWheelCollider.get()})
            if (wheel) engine::World::Destroy(&wheel->gameObject());
        Wheels(*truck, c.rear, c.front);
        Step();
        EXPECT_NEAR(chase->extraHeight, c.extra, 1e-4f);
    }
}

TEST_F(ChaseCameraHookTest, TheFollowDistanceHalvesUnderStrongBrakingAndGrowsByAtMostSeventyPercent) {
    auto truck = StartDrive();
    truck->RCC->gameObject().Add<Jov::CarCollision>();
    struct Case {
        float acceleration;  // the kit's accumulated value
        float factor;
    };
    for (const Case& c : {Case{0, 1}, Case{-1000, 0.5f}, Case{1000, 1.7f}, Case{54.5f, 1.5f}}) {
        chase->accumulatedAcceleration = c.acceleration;
        chase->currentYaw = 0;
        // Called directly, so the acceleration set above is used before a whole engine step could
        // change it.
        chase->Follow(1.f / 60);
        // Only x and z are measured, because the camera's height above the truck is not part of
        // the follow distance.
        const engine::Vector3 offset = chase->transform().position() - truck->RCC->transform().position();
        EXPECT_NEAR(std::hypot(offset.x, offset.z), chase->followDistance * c.factor, 1e-3f) << c.acceleration;
    }
}

}  // namespace
}  // namespace camera_testing
