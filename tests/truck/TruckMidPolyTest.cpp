/*
 * Exercises the cab switching of TruckMidPolyProperties on an exterior model built by hand. Build
 * makes the managers first, then wires the model while it is inactive, and one Step lets the
 * component set itself up. After that the tests drive it through global events: a camera change
 * swaps the detailed and simple cab, and a spawned truck has the doors attached to it. Results are
 * read straight from the object tree, as active flags, shadow modes and parents.
 */
#include <gtest/gtest.h>

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "truck/TruckMidPolyProperties.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;

// An exterior model with both cabs (a renderer each), a wiper, a rain window and both door halves.
class TruckMidPolyTest : public testing_support::EngineTest {
protected:
    void Build(Jov::JovSceneType scene) {
        GameObject* managers = NewObject("Managers");
        managers->Add<Jov::JovSceneManager>()->currentSceneType = scene;
        camera = managers->Add<Jov::CameraManager>();
        exterior = NewObject("Exterior_high");
        // The model stays inactive until its references are filled in, so the component does not
        // come alive with half of them still null. Anything new that it needs at start belongs
        // before the SetActive(true) below.
        exterior->SetActive(false);
        cab = exterior->Add<Jov::TruckMidPolyProperties>();
        auto child = [&](const char* name) { return GameObject::Create(name, exterior); };
        cab->highInterior = child("HighInterior");
        cab->lowInterior = child("LowInterior");
        cab->highInterior.get()->Add<engine::MeshRenderer>();
        cab->lowInterior.get()->Add<engine::MeshRenderer>();
        cab->wipers = {&child("Wiper")->transform()};
        cab->frontRainWindow = child("RainFront");
        cab->rightDoorHPParent = &child("DoorHighPivot")->transform();
        cab->rightDoorLPParent = &child("DoorLowPivot")->transform();
        cab->rightDoorHp = child("DoorHigh");
        cab->rightDoorLp = child("DoorLow");
        exterior->SetActive(true);
        Step();
    }

    Jov::CameraManager* camera = nullptr;
    GameObject* exterior = nullptr;
    Jov::TruckMidPolyProperties* cab = nullptr;
};

// The rain window is hidden in both scenes; only the wipers depend on the scene, and they stay
// active in the game.
TEST_F(TruckMidPolyTest, StartSetsCabShadowsHidesRainAndWipersOnlyInTheMenu) {
    for (const auto scene : {Jov::JovSceneType::MenuScene, Jov::JovSceneType::GameScene}) {
        Build(scene);
        const bool menu = scene == Jov::JovSceneType::MenuScene;
        EXPECT_EQ(cab->highInterior->Get<engine::MeshRenderer>()->shadowCastingMode,
                  engine::ShadowCastingMode::TwoSided);
        EXPECT_EQ(cab->lowInterior->Get<engine::MeshRenderer>()->shadowCastingMode, engine::ShadowCastingMode::Off);
        EXPECT_FALSE(cab->frontRainWindow->activeSelf());
        EXPECT_EQ(cab->wipers[0]->gameObject().activeSelf(), !menu);
        // The loop builds a second exterior, so the first is destroyed and stepped away before the
        // next pass.
        engine::World::Destroy(exterior);
        Step();
    }
}

TEST_F(TruckMidPolyTest, TheInsideCameraShowsTheDetailedCabAndDoor) {
    Build(Jov::JovSceneType::GameScene);
    for (const bool inside : {true, false}) {
        // Writing the camera type changes nothing on the cab by itself; the event raised next is
        // what makes it look again. Inside comes first, so the second pass also proves that the
        // swap can be undone.
        camera->currentCameraPool->jovCameraTypeGame = inside ? Jov::JovCameraTypeGame::Inside : Jov::JovCameraTypeGame::TPS;
        Jov::Events::UIGamePlay::ChangedCamera.Call();
        EXPECT_EQ(cab->highInterior->activeSelf(), inside);
        EXPECT_EQ(cab->rightDoorHPParent->gameObject().activeSelf(), inside);
        EXPECT_EQ(cab->lowInterior->activeSelf(), !inside);
        EXPECT_EQ(cab->rightDoorLPParent->gameObject().activeSelf(), !inside);
    }
}

// Both pivots and both door halves start as direct children of the exterior. The event must leave
// the chain Exterior_high, DoorMain, DoorHighPivot, DoorHigh, and the same for the low half, which
// means that DoorMain itself moves from the truck to the exterior.
TEST_F(TruckMidPolyTest, TheSpawnedTruckGetsBothDoorHalvesOnItsPivot) {
    Build(Jov::JovSceneType::GameScene);
    GameObject* truck = NewObject("Truck");
    auto* properties = truck->Add<Jov::TruckProperties>();
    properties->rightDoorMainParent = GameObject::Create("DoorMain", truck);
    Jov::TruckPool record("truck_a", truck->Add<Jov::VehicleController>(), properties);

    Jov::Events::Spawn::GameTruckSpawned.Call(record);

    EXPECT_EQ(cab->rightDoorHp->transform().parent(), cab->rightDoorHPParent.get());
    EXPECT_EQ(cab->rightDoorLp->transform().parent(), cab->rightDoorLPParent.get());
    EXPECT_EQ(cab->rightDoorHPParent->parent(), &properties->rightDoorMainParent->transform());
    EXPECT_EQ(cab->rightDoorLPParent->parent(), &properties->rightDoorMainParent->transform());
    EXPECT_EQ(properties->rightDoorMainParent->transform().parent(), &exterior->transform());
}

}  // namespace
