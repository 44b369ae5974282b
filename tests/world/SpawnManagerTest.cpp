/*
 * Checks the spawner on the persistent root: what it keeps and drops when a top-level scene loads,
 * where it places objects, and how the current truck reaches the cameras, the menu and the cab
 * models. The tests build truck records by hand, put them into the spawner's slots and lists, then
 * load a scene or raise an event and look at the objects. Two delays shape the steps: removed
 * trucks go at the end of the frame, and the menu reacts to a new truck only after a short stretch
 * of game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/scene/MenuManager.h"
#include "engine/resources/BuiltIn.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/MissionManager.h"
#include "models/profile/MissionType.h"
#include "presentation/CameraPool.h"
#include "presentation/CameraProperties.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "ui/menu/MainMenuPanel.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"
#include "world/SpawnMenuHelper.h"
#include "world/WorldFixture.h"

namespace {

using engine::GameObject;
using Jov::JovSceneType;
using Jov::TruckPool;
namespace M = MAVO3::Server::Domain::Models;

// The loader's managers with the spawner and the mission manager beside them on the persistent root.
class SpawnManagerTest : public world_testing::WorldTest {
protected:
    SpawnManagerTest() {
        GameObject& root = gameplay->gameObject();
        spawner = root.Add<Jov::SpawnManager>();
        missions = root.Add<Jov::MissionManager>();
        Step();
    }

    // A truck under the spawner's own object, as every spawn places one, with its walk-in trigger and its two
    // cab models.
    std::shared_ptr<TruckPool> Truck(const std::string& itemId) {
        GameObject* truck = GameObject::Create(itemId, &spawner->gameObject());
        auto* properties = truck->Add<Jov::TruckProperties>();
        properties->enterPoint = &GameObject::Create("EnterPoint", truck)->transform();
        properties->lowInterior = GameObject::Create("LowInterior", truck);
        properties->highInterior = GameObject::Create("HighInterior", truck);
        return std::make_shared<TruckPool>(itemId, truck->Add<Jov::VehicleController>(), properties);
    }

    Jov::SpawnManager* spawner = nullptr;
    Jov::MissionManager* missions = nullptr;
};

class SpawnManagerLoadTest : public SpawnManagerTest, public testing::WithParamInterface<M::MissionType> {};

// The trucks the reset forgets go whatever drive was chosen: a truck shown before any free drive (the start-up
// showroom truck) would otherwise stay under the persistent spawner in every later scene.
TEST_P(SpawnManagerLoadTest, ATopLevelLoadEmptiesTheSlotsAndRemovesTheTrucksItForgetsAtTheEndOfTheFrame) {
    missions->missionType = GetParam();
    const auto current = Truck("truck_0");
    spawner->SetCurrentTruck(current);
    EXPECT_EQ(gameplay->currentTruck, current) << "the gameplay manager shares the record";
    const auto pooled = Truck("truck_1");
    // The current truck is in the slot and in the list, the other one only in the list, so the
    // removal has to cope with a truck it meets twice and with one that no slot names.
    spawner->spawnHelper->truckPoolList = {pooled, current};
    // Taken before the load, because the reset empties the controller in the record and the truck
    // could not be reached through it afterwards.
    const engine::Ref<GameObject> currentTruck = &current->RCC->gameObject();
    const engine::Ref<GameObject> pooledTruck = &pooled->RCC->gameObject();
    GameObject* character = GameObject::Create("Character", &spawner->gameObject());
    const auto characterRecord =
        std::make_shared<Jov::CharacterPool>("character_0", character->Add<Jov::CharacterItem>());
    spawner->currentCharacterPool = characterRecord;
    spawner->spawnHelper->characterPoolList = {characterRecord};
    // The truck helper serves as a quick way to get an object; only its transform is used, as the
    // one wheel of a rim set.
    const auto rim = Truck("rim_0");
    spawner->currentFrontLinePool = std::make_shared<Jov::CustomizationRimPool>(
        "rim_0", std::make_shared<Jov::CustomizationRimPool::List>(
                     Jov::CustomizationRimPool::List{&rim->RCC->transform()}));

    // The load is started and not waited for. The checks up to the next Step run in the same
    // frame, so they see the records already reset while the trucks still exist.
    loader->LoadSceneAsync(JovSceneType::GameScene).Forget();
    ASSERT_EQ(events->Count("started GameScene"), 1);
    // The record is emptied in place and not replaced. The gameplay manager holds the same one, so
    // it sees the truck gone without being told.
    EXPECT_EQ(spawner->currentTruckPool, current) << "the slot's own record, reset";
    EXPECT_FALSE(spawner->currentTruckPool->RCC);
    EXPECT_EQ(spawner->currentTruckPool->ItemId, "");
    EXPECT_FALSE(gameplay->currentTruck->RCC);
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, "");
    EXPECT_TRUE(spawner->currentFrontLinePool->TransformList->empty());
    EXPECT_TRUE(spawner->spawnHelper->truckPoolList.empty());
    // The character is left out of the reset: its slot, its id and its list entry all survive the
    // load.
    EXPECT_EQ(spawner->currentCharacterPool, characterRecord);
    EXPECT_EQ(characterRecord->ItemId, "character_0");
    EXPECT_EQ(spawner->spawnHelper->characterPoolList.size(), 1u);
    EXPECT_TRUE(currentTruck && pooledTruck) << "gone only at the end of the frame";

    Step();
    EXPECT_FALSE(currentTruck);
    EXPECT_FALSE(pooledTruck);
    EXPECT_TRUE(characterRecord->CP) << "the character stays";
    EXPECT_TRUE(rim->RCC) << "a part is only forgotten";
}

// The generator gives each case a readable name, which for a parameterised test has to be made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Drives, SpawnManagerLoadTest, testing::Values(M::MissionType::None, M::MissionType::FreeDrive),
                         [](const auto& info) {
                             return info.param == M::MissionType::None ? std::string("FirstLoadAfterStartUp")
                                                                       : std::string("AfterAFreeDrive");
                         });

TEST_F(SpawnManagerTest, AnObjectPlacedWithoutAParentOutlivesTheSceneAndOneUnderASceneObjectGoesWithIt) {
    LoadTopLevel(JovSceneType::MenuScene);
    GameObject* prototype = NewObject("Crate");
    prototype->Add<engine::BoxCollider>();
    GameObject* sceneObject = engine::World::FindNamed("MenuCanvas");
    ASSERT_NE(sceneObject, nullptr);

    // A null parent means the spawner's own object. That object is persistent, and this is what
    // carries the copy through the next load.
    const engine::Ref<GameObject> kept =
        spawner->BasicInstantiate(prototype, {1, 0, 2}, engine::Quaternion::identity(), nullptr);
    const engine::Ref<GameObject> dropped =
        spawner->BasicInstantiate(prototype, {3, 0, 4}, engine::Quaternion::identity(), &sceneObject->transform());
    ASSERT_TRUE(kept && dropped);
    EXPECT_EQ(kept->parent(), &spawner->gameObject());
    EXPECT_EQ(kept->transform().position(), (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(dropped->parent(), sceneObject);
    // Both placements are logged under the prototype's name.
    EXPECT_EQ(log().Count("Loaded: Crate"), 2);

    // Loading another scene removes the menu canvas and with it the copy placed below it.
    LoadTopLevel(JovSceneType::GameScene);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

class SpawnManagerMenuTruckTest : public SpawnManagerTest {
protected:
    SpawnManagerMenuTruckTest() {
        LoadTopLevel(JovSceneType::MenuScene);
        // The menu's start asked for its truck, and the menu spawn, which places none yet, reported the empty
        // current record in place: once that report has settled, the trucks below are the visit's first again.
        StepSeconds(0.2);
        // The flag is static and is not tied to any one menu object, so it keeps its value until
        // someone sets it again.
        Jov::UIManagerMenu::firstCarSpawn = true;
        engine::BuiltIn::RegisterTemplate(kRigPath, [] {
            engine::GameObject* rig = engine::GameObject::Create("MenuTruckRig");
            rig->Add<Jov::CameraProperties>();
            return rig;
        });
        menuPanel = NewObject("MainMenuPanel")->Add<Jov::MainMenuPanel>();
        environment = NewObject("EnvironmentManagerMenu")->Add<Jov::EnvironmentManagerMenu>();
    }
    static constexpr const char* kRigPath = "SpawnManagerTest/Rig";
    // A menu truck with its camera rig in place, announced with a record that is not the current one.
    void MenuTruckSpawned(const std::shared_ptr<TruckPool>& truck) {
        // The rig has to be on the truck's properties before the announcement, because the camera
        // built for the first truck comes from it.
        truck->TruckProperties->cameraPrp = engine::BuiltIn::Load<engine::Template>(kRigPath);
        spawner->currentTruckPool = truck;
        // Carries another id than the truck in the slot, so the checks can tell whether a listener
        // used the argument or the spawner's current truck.
        TruckPool announced = *Truck("announced");
        spawner->TruckSpawned(announced);
    }
    // The item ids of the trucks the cameras built a rig for in this scene.
    std::vector<std::string> Rigged() const {
        std::vector<std::string> ids;
        for (const auto& pool : camera->cameraPoolList) ids.push_back(pool->ItemId);
        return ids;
    }
    Jov::MainMenuPanel* menuPanel = nullptr;
    Jov::EnvironmentManagerMenu* environment = nullptr;
};

TEST_F(SpawnManagerMenuTruckTest, TheFirstMenuTruckOfAMenuVisitGetsTheCameraRigAndLaterOnesOnlyMoveItsTarget) {
    ASSERT_TRUE(Jov::UIManagerMenu::firstCarSpawn) << "the menu scene has just started";
    const auto first = Truck("truck_0");
    MenuTruckSpawned(first);
    // Half of the 0.1 s delay: nothing may be built yet.
    StepSeconds(0.05);
    EXPECT_TRUE(Rigged().empty()) << "0.1 s of game time later";
    // Brings the total to 0.15 s, past the delay, so the rig must be there now.
    StepSeconds(0.1);
    EXPECT_EQ(Rigged(), std::vector<std::string>{"truck_0"});
    EXPECT_EQ(camera->currentCameraPool->jovCameraType, Jov::JovCameraType::CinematicMenu);
    EXPECT_TRUE(menuPanel->menuTrackSpawned);
    EXPECT_EQ(camera->truckPool, first) << "the current truck, not the record announced";
    EXPECT_EQ(environment->truckTransform, &first->RCC->transform());
    EXPECT_FALSE(Jov::UIManagerMenu::firstCarSpawn);

    const auto second = Truck("truck_1");
    MenuTruckSpawned(second);
    StepSeconds(0.15);
    // The second truck gets no rig of its own: the list still names only truck_0, while the
    // camera's target and the environment's truck have moved on to truck_1.
    EXPECT_EQ(Rigged(), std::vector<std::string>{"truck_0"});
    EXPECT_EQ(camera->truckPool, second);
    EXPECT_EQ(environment->truckTransform, &second->RCC->transform());

    // The next menu visit waits for its own first truck.
    LoadTopLevel(JovSceneType::GameScene);
    LoadTopLevel(JovSceneType::MenuScene);
    MenuTruckSpawned(Truck("truck_2"));
    StepSeconds(0.15);
    // The list names truck_2 alone, so the first visit's rig did not carry over, and the new visit
    // treated this truck as its first.
    EXPECT_EQ(Rigged(), std::vector<std::string>{"truck_2"});
}

// The event carries no camera mode, so the spawner has to read it from the current camera record;
// the mode must be set before the event is raised.
TEST_F(SpawnManagerTest, TheCabCameraShowsTheDetailedInteriorAndTheOthersTheSimpleOne) {
    const auto truck = Truck("truck_0");
    spawner->SetCurrentTruck(truck);
    GameObject* low = truck->TruckProperties->lowInterior.get();
    GameObject* high = truck->TruckProperties->highInterior.get();
    // Starts inside the cab and then goes through the three outside views. After each change
    // exactly one of the two interiors may be active.
    for (const auto mode : {Jov::JovCameraTypeGame::Inside, Jov::JovCameraTypeGame::TPS,
                            Jov::JovCameraTypeGame::Orbit, Jov::JovCameraTypeGame::Top}) {
        camera->currentCameraPool->jovCameraTypeGame = mode;
        Jov::Events::UIGamePlay::ChangeCamera.Call();
        const bool inCab = mode == Jov::JovCameraTypeGame::Inside;
        EXPECT_EQ(high->activeSelf(), inCab) << static_cast<int>(mode);
        EXPECT_EQ(low->activeSelf(), !inCab) << static_cast<int>(mode);
    }

    // A truck without the holder keeps its cab models as they are.
    GameObject* bare = GameObject::Create("Bare", &spawner->gameObject());
    // Has the usual name and is switched off, so a search by name in place of the missing
    // properties would switch it on and fail the test.
    GameObject* bareHigh = GameObject::Create("HighInterior", bare);
    bareHigh->SetActive(false);
    // The record has a controller but null properties, a case the camera handler must accept
    // without logging an error.
    spawner->SetCurrentTruck(std::make_shared<TruckPool>("bare", bare->Add<Jov::VehicleController>(), nullptr));
    camera->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::Inside;
    Jov::Events::UIGamePlay::ChangeCamera.Call();
    EXPECT_FALSE(bareHigh->activeSelf());
    EXPECT_EQ(log().Count("", engine::LogType::Error), 0);
}

// The trigger follows two events: entering the truck switches it off, and leaving switches it on
// again so that the truck can be entered once more.
TEST_F(SpawnManagerTest, TheWalkInTriggerIsOffWhileThePlayerDrives) {
    const auto truck = Truck("truck_0");
    spawner->SetCurrentTruck(truck);
    // Reached through the current truck's properties; the record has to be in the slot before the
    // events are raised.
    GameObject& trigger = truck->TruckProperties->enterPoint->gameObject();
    Jov::Events::GamePlay::EnteredTruck.Call();
    EXPECT_FALSE(trigger.activeSelf());
    Jov::Events::GamePlay::ExitedTruck.Call();
    EXPECT_TRUE(trigger.activeSelf());
}

}  // namespace
