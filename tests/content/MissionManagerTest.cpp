/*
 * Exercises the mission manager and the static helper that works out its positions, in a bare
 * world without the game scene. The fixture makes one live manager before each test. The tests
 * drive it from outside by calling menu, parking and trailer events, then read the outcome from
 * its fields, the log or the objects it acts on. Helper functions get plain values or transforms
 * made on the spot. The manager's global instance is covered last, by a test that destroys the
 * fixture's own manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "core/events/groups/UIInitialize.h"
#include "gameplay/CityName.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MissionReferanceHelper.h"
#include "models/profile/MissionData.h"
#include "models/profile/SpawnPointData.h"
#include "models/profile/SpawnPointReference.h"
#include "models/values/SerializeVector3.h"
#include "support/EngineTest.h"
#include "tutorial/UITutorialSkip.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using Parkmode = Jov::MissionManager::Parkmode;

class MissionManagerTest : public testing_support::EngineTest {
protected:
    // The manager has to exist before a test calls its first event, since the events reach it only
    // through the links it makes itself.
    MissionManagerTest() { missions = NewObject("Missions")->Add<Jov::MissionManager>(); }

    engine::Ref<engine::Transform> Point(Vector3 at, Vector3 euler = {}) {
        GameObject* point = NewObject("Point");
        point->transform().setPosition(at);
        point->transform().setEulerAngles(euler);
        return &point->transform();
    }

    Jov::MissionManager* missions = nullptr;
};

TEST_F(MissionManagerTest, APointOfAMapPartLiesWhereItsRowAndColumnPutIt) {
    struct Case {
        Vector3 local;
        engine::Vector2Int part;  // row, column
        Vector3 world;
    };
    // Parts are 14000 units apart: columns count east from x -56000, rows count down from z 42000.
    // Part (2, 3) gives x = -56000 + 2 * 14000 = -28000 and z = 42000 - 14000 = 28000. The local
    // point is added unscaled, so (10, 5, -20) in part (1, 2) lands at -42000 + 10 and 42000 - 20,
    // with its height kept.
    for (const Case c : {Case{{0, 0, 0}, {1, 1}, {-56000, 0, 42000}}, Case{{0, 0, 0}, {2, 3}, {-28000, 0, 28000}},
                         Case{{10, 5, -20}, {1, 2}, {-41990, 5, 41980}}}) {
        SCOPED_TRACE(testing::Message() << c.part.x << ", " << c.part.y);
        EXPECT_EQ(Jov::MissionReferanceHelper::MapPartToWorld(c.local, c.part), c.world);
    }
}

TEST_F(MissionManagerTest, SpawnPointDataNeedsACharacterAndATruckPointButNoTrailerPoint) {
    Jov::CityMissionReference berlin;
    berlin.cityType = M::CityType::Berlin;
    berlin.characterSpawnPointList = {Point({1, 2, 3}, {0, 90, 0})};
    EXPECT_EQ(Jov::MissionReferanceHelper::GetSpawnPointData(berlin), nullptr) << "no truck point: no data";

    berlin.truckSpawnPointList = {Point({4, 5, 6})};
    const auto data = Jov::MissionReferanceHelper::GetSpawnPointData(berlin);
    ASSERT_NE(data, nullptr) << "the trailer list is not read";
    EXPECT_FLOAT_EQ(data->characterLastPoint->spawnPointPosition->X, 1);
    EXPECT_FLOAT_EQ(data->characterLastPoint->spawnPointPosition->Z, 3);
    EXPECT_NEAR(data->characterLastPoint->spawnPointEuler->Y, 90, 1e-3f);
    EXPECT_FLOAT_EQ(data->truckLastPoint->spawnPointPosition->Y, 5);

    // Only the truck point is left now, which tests the other half of the rule: when either list
    // is empty the result is null, not a record with one side filled.
    berlin.characterSpawnPointList.clear();
    EXPECT_EQ(Jov::MissionReferanceHelper::GetSpawnPointData(berlin), nullptr);
}

TEST_F(MissionManagerTest, ItKeepsTheLastFreeDriveTheParkModeAndLogsTheDriveStarts) {
    M::MissionData first;
    first.FromCity = M::CityType::Berlin;
    M::MissionData second;
    second.FromCity = M::CityType::Paris;
    Jov::Events::UIMenu::SelectFreeDrive.Call(first);
    Jov::Events::UIMenu::SelectFreeDrive.Call(second);
    // Changing the caller's object after the call must not reach the manager. Paris is still
    // expected below, which holds only if the manager keeps a copy of its own.
    second.FromCity = M::CityType::Rome;
    EXPECT_EQ(missions->missionType, M::MissionType::FreeDrive);
    ASSERT_NE(missions->selectedMissionData, nullptr);
    EXPECT_EQ(missions->selectedMissionData->FromCity, M::CityType::Paris) << "the second replaces the first";

    Jov::Events::UIGamePlay::ParkModeChanged.Call(Parkmode::reverseParking);
    EXPECT_TRUE(log().Contains("PARKMODE ChangedreverseParkingskipParking"));
    EXPECT_EQ(missions->GetDeliveryParkMode(), Parkmode::reverseParking);

    Jov::Events::UIMenu::StartFreeDrive.Call();
    Jov::Events::UIMenu::StartQuickMission.Call();
    EXPECT_TRUE(log().Contains("StartFreeDrive: "));
    EXPECT_TRUE(log().Contains("StartQuickMission: "));
}

TEST_F(MissionManagerTest, ABrakedTrailerHidesTheTutorialSkipButtonWhenThereIsOne) {
    auto* skip = NewObject("TutorialSkip")->Add<Jov::UITutorialSkip>();
    Jov::Events::GamePlay::TrailerBraked.Call();  // no button: nothing to hide
    GameObject* button = NewObject("SkipButton");
    skip->skipButton = button->Add<engine::Button>();
    Jov::Events::GamePlay::TrailerBraked.Call();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(MissionManagerTest, ACityMarkerWithAHalfMissingIgnoresTheFirstGaragePick) {
    GameObject* object = NewObject("Berlin");
    auto* marker = object->Add<Jov::CityName>();
    marker->cityType = M::CityType::Berlin;
    GameObject* passive = GameObject::Create("Passive", object);
    marker->tmpStationObjPassive = passive;
    // The passive object starts switched off and the pick names a city other than the marker's, so
    // a marker that acted on the pick with only half its objects could show it here.
    passive->SetActive(false);
    Step();
    Jov::Events::UIInitialize::SelectFirstGarage.Call(M::CityType::Paris);
    EXPECT_FALSE(passive->activeSelf());
}

TEST_F(MissionManagerTest, TheInstanceReadsAsNoneOnceTheManagerIsGone) {
    EXPECT_EQ(Jov::MissionManager::Instance.get(), missions);
    engine::World::Destroy(&missions->gameObject());
    // The instance is read one frame after the destroy call, so nothing is claimed about the frame
    // in which the manager is destroyed. The raw pointer in the fixture must not be used from here
    // on.
    Step();
    EXPECT_FALSE(Jov::MissionManager::Instance);
}

}  // namespace
