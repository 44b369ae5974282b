/*
 * Drives the minimap frame through the game's events and reads the results back from its texts,
 * images and fields. The fixture builds the frame switched off, along with a profile, navigation,
 * environment and sky clock for it to read. A test that relies on events calls Enable first so the
 * frame is listening, then raises events or spawns a truck, and steps time where a value changes
 * gradually. The faked path finder reads the route length from the fixture on each request, so a
 * test sets the length first and then triggers a measurement.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/NavigationManager.h"
#include "models/profile/ProfileGame.h"
#include "platform/navigation/NavMesh.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManagerGame.h"
#include "content/scenes/GameSceneMiniMap.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/MiniMapPanel.h"
#include "world/TruckPool.h"

namespace minimap_panel_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using Jov::MiniMapPanel;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshPathStatus;
using Weather = M::WeatherCondition;

// The frame under the driving screen "GamePlayPanel" as the game scene builds it (switched off until the test
// switches it on), with its nine weather icons, a game under way on a delivery, the navigation, and a navigation
// mesh whose path from the route's start runs straight for the test's route length (a 125-unit route reads as
// 7 km).
class MiniMapPanelTest : public testing_support::EngineTest {
protected:
    MiniMapPanelTest() {
        // The navigation's route ends stand at the origin, so the test's mesh gives the route its length.
        NavMesh::Test::SetPathFinder([this](Vector3 from, Vector3, int, NavMeshPath& path) {
            path.status = NavMeshPathStatus::Complete;
            path.corners = {from, from + Vector3{0, 0, routeLength}};
        });
        backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
        game = std::make_shared<M::ProfileGame>();
        game->MissionType = M::MissionType::None;
        game->ProfileGameState = M::ProfileGameState::InGame;
        // The profile shares this object with the fixture, so a test that changes game changes
        // what the backend reports.
        backend->pfProfile.profileGame = game;
        navigation = NewObject("Navigation")->Add<Jov::NavigationManager>();
        RouteOf(125);
        GameObject* environmentObject = NewObject("Environment");
        environment = environmentObject->Add<Jov::EnvironmentManagerGame>();
        GameObject* skyObject = NewObject("Sky");
        environment->skyMain = skyObject->Add<platform::sky::Sky>();
        clock = skyObject->Add<platform::sky::SkyClock>();

        content::RegisterMiniMapAssets();
        frame = content::BuildMiniMapFrame(*NewObject("GamePlayPanel"));
        frameObject = &frame->gameObject();
        frameObject->SetActive(false);
        // A tank part-empty, so the spawn's fill shows.
        frame->fuelImage->setFill(0.3f);
        // A copy that keeps the icons in their first order, so IconShown still gives the right
        // index after a test shortens the frame's own list.
        sprites = frame->weatherSprites;
        untouched = Distance();
    }
    // The path finder is static and its lambda holds this, so it is cleared before the fixture
    // goes; a later path request would otherwise read a destroyed object.
    ~MiniMapPanelTest() override { NavMesh::Test::SetPathFinder({}); }

    // Switches the frame on and runs a step, so its enable has happened before the test raises an
    // event.
    void Enable() {
        frameObject->SetActive(true);
        Step();
    }
    // Sets only what the next path request returns; the shown distance stays until something
    // measures again.
    void RouteOf(float length) { routeLength = length; }
    // Raises the spawn with a new truck object at each call. The pool entry is kept in a member,
    // so a reference to it stays valid after the event returns; the next spawn replaces its
    // contents.
    void SpawnTruck() {
        pool = Jov::TruckPool("truck_a", NewObject("Truck")->Add<Jov::VehicleController>(), nullptr);
        Jov::Events::Spawn::GameTruckSpawned.Call(*pool);
    }
    std::string Distance() const { return frame->kmValueText->text() + " " + frame->kmText->text(); }
    // Compares the shown sprite by identity with the fixture's copy and gives its index. An image
    // showing none of them gives no value, which equals no expected index.
    std::optional<int> IconShown() const {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (frame->weatherImage->sprite() == sprites[i].get()) return static_cast<int>(i);
        return std::nullopt;
    }

    Jov::PlayFabManager* backend = nullptr;
    std::shared_ptr<M::ProfileGame> game;
    Jov::NavigationManager* navigation = nullptr;
    float routeLength = 0;
    Jov::EnvironmentManagerGame* environment = nullptr;
    platform::sky::SkyClock* clock = nullptr;
    GameObject* frameObject = nullptr;
    MiniMapPanel* frame = nullptr;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    // The distance as the scene writes it, before any measurement.
    std::string untouched;
    std::optional<Jov::TruckPool> pool;
};

// From 1000 metres on, the number is cut down to whole kilometres without rounding up, so 1999
// reads 1 KM. The formatting is called directly, so the frame can stay switched off.
TEST_F(MiniMapPanelTest, TheRemainingDistanceShowsInMetresOrWholeKilometres) {
    struct Row {
        int metres;
        const char* shown;
    };
    for (const Row row : {Row{7000, "7 KM"}, Row{800, "800 M"}, Row{999, "999 M"}, Row{1000, "1 KM"}, Row{1999, "1 KM"}}) {
        frame->ShowRemainingDistance(row.metres);
        EXPECT_EQ(Distance(), row.shown) << row.metres;
    }
}

TEST_F(MiniMapPanelTest, TheDistanceIsMeasuredAtTheSpawnAndAgainEveryFewSecondsWhileDriving) {
    Enable();
    RouteOf(0);
    SpawnTruck();
    EXPECT_EQ(Distance(), untouched) << "a distance of 0 leaves the texts";
    // The flag is set although the measurement gave 0, so a route that is missing at the spawn
    // does not stop the later timed measurements.
    EXPECT_TRUE(frame->distanceCheck);

    RouteOf(125);
    Jov::Events::GamePlay::CalculateRemainingKm.Call();
    EXPECT_EQ(Distance(), "7 KM");
    RouteOf(0);
    Jov::Events::GamePlay::CalculateRemainingKm.Call();
    EXPECT_EQ(Distance(), "7 KM") << "a route lost for a moment keeps the last distance";
    EXPECT_EQ(frame->distance, 7000);

    // Twice 125 units reads as 14 km. The length changes at once, but after 3 s the old value
    // still shows; the fourth second crosses the interval.
    RouteOf(250);
    StepSeconds(3);
    EXPECT_EQ(Distance(), "7 KM");
    StepSeconds(1);
    EXPECT_EQ(Distance(), "14 KM") << "measured again after 3.5 s";

    // Parked off the delivery (the game no longer under way) the distance is not measured again.
    game->ProfileGameState = M::ProfileGameState::Selected;
    // A measurement would read 28 KM here, and 4 s is longer than the interval, so the unchanged
    // text shows that none was made.
    RouteOf(500);
    StepSeconds(4);
    EXPECT_EQ(Distance(), "14 KM");
}

// The mesh would still answer with 125 units, so the texts stay as they were because the
// navigation is gone. The step after the destruction lets it take effect before the spawn looks
// for the navigation.
TEST_F(MiniMapPanelTest, AMeasurementWithoutTheNavigationChangesNothing) {
    Enable();
    engine::World::Destroy(&navigation->gameObject());
    Step();
    SpawnTruck();
    Jov::Events::GamePlay::CalculateRemainingKm.Call();
    EXPECT_EQ(Distance(), untouched);
    EXPECT_EQ(frame->fuelImage->fill(), 1) << "the rest of the spawn goes on";
}

// The day and night numbers are indices into the icon list. Only the two sunny weathers have a
// different icon by night. Sunset leaves the icon alone, and the next weather event picks it for
// the night.
TEST_F(MiniMapPanelTest, EachWeatherShowsItsIconAndTheSunByNightOnlyFromTheNextChange) {
    Enable();
    struct Row {
        Weather weather;
        int day;
        int night;
    };
    for (const Row row : {Row{Weather::Sunny, 0, 8}, Row{Weather::SunnyClear, 0, 8}, Row{Weather::SunnyCloudy, 1, 1},
                          Row{Weather::Rainy, 2, 2}, Row{Weather::LightRainy, 3, 3}, Row{Weather::Snowy, 4, 4},
                          Row{Weather::SnowyDark, 4, 4}, Row{Weather::Dusty, 5, 5}, Row{Weather::Cloudy, 6, 6},
                          Row{Weather::Foggy, 7, 7}, Row{Weather::LessFoggy, 7, 7}}) {
        // Ends the night left by the row before, so the day icon is checked first.
        Jov::Events::Time::OnSunrise.Call();
        Jov::Events::GamePlay::WeatherChanged.Call(row.weather);
        EXPECT_EQ(IconShown(), row.day) << static_cast<int>(row.weather);
        Jov::Events::Time::OnSunset.Call();
        EXPECT_EQ(IconShown(), row.day) << "the sunset alone changes no icon";
        Jov::Events::GamePlay::WeatherChanged.Call(row.weather);
        EXPECT_EQ(IconShown(), row.night) << static_cast<int>(row.weather);
    }
    // The last row left icon 7, and neither None nor a value outside the table moves it.
    Jov::Events::GamePlay::WeatherChanged.Call(Weather::None);
    Jov::Events::GamePlay::WeatherChanged.Call(static_cast<Weather>(42));
    EXPECT_EQ(IconShown(), 7) << "a weather without an icon leaves it";

    // A truck spawn reads the night from the sky clock and shows the current weather.
    frame->weatherSprites.resize(8);
    // The spawn takes its weather from the environment and not from the last weather event.
    environment->currentWeatherCondition = Weather::Sunny;
    // The events now say day, so isNight can turn true only through the clock that the spawn
    // reads.
    Jov::Events::Time::OnSunrise.Call();
    platform::sky::SkyClock::Test::SetDateTime(*clock, {22, 1, 1, 2000});
    SpawnTruck();
    EXPECT_TRUE(frame->isNight);
    EXPECT_EQ(IconShown(), 7) << "a scene short of the night icon keeps the one shown";
    // With the ninth icon back in the list, a second spawn is enough to show it; no weather event
    // is needed.
    frame->weatherSprites.push_back(sprites[8]);
    SpawnTruck();
    EXPECT_EQ(IconShown(), 8);
}

TEST_F(MiniMapPanelTest, TheTemperatureGaugeWarmsWhileTheEngineRunsAndARestartDropsItToATenth) {
    Enable();
    StepSeconds(4);
    // Enabling alone starts the warming, at temperatureSpeed of the fill a second. The tolerance
    // leaves room for an extra step.
    EXPECT_NEAR(frame->temperatureImage->fill(), 4 * frame->temperatureSpeed, 0.01f) << "running from the frame's enable";
    frame->temperatureImage->setFill(0.4f);
    Jov::Events::UIGamePlay::SetMiniMapTemperature.Call(true);
    EXPECT_FLOAT_EQ(frame->temperatureImage->fill(), 0.1f);
    // From 0.1 to 0.5 takes 0.4 / temperatureSpeed seconds; the extra second would carry the fill
    // past half if it were not held there.
    StepSeconds(0.4 / frame->temperatureSpeed + 1);
    EXPECT_FLOAT_EQ(frame->temperatureImage->fill(), 0.5f) << "it stops at half";

    Jov::Events::UIGamePlay::SetMiniMapTemperature.Call(false);
    // Cooling from half empties the gauge within the time that warming would need for the same
    // stretch, and the extra second shows that it does not go below 0.
    StepSeconds(0.5 / frame->temperatureSpeed + 1);
    EXPECT_FLOAT_EQ(frame->temperatureImage->fill(), 0);
    // The drop to a tenth lowers a warm gauge but does not lift an empty one.
    Jov::Events::UIGamePlay::SetMiniMapTemperature.Call(true);
    EXPECT_FLOAT_EQ(frame->temperatureImage->fill(), 0) << "a cold gauge climbs from empty";
    Step(30);
    EXPECT_GT(frame->temperatureImage->fill(), 0);
}

TEST_F(MiniMapPanelTest, TheDistanceGroupIsHiddenInAFreeDrive) {
    for (const auto& [mission, shown] : {std::pair{M::MissionType::FreeDrive, false},
                                         std::pair{M::MissionType::None, true}}) {
        game->MissionType = mission;
        frameObject->SetActive(false);
        // Set to the opposite of what is expected, so the check passes only if enabling the frame
        // writes the state. The frame is switched off first, since one that is already on would
        // not be enabled again.
        frame->kmParent->SetActive(!shown);
        Enable();
        EXPECT_EQ(frame->kmParent->activeSelf(), shown) << static_cast<int>(mission);
    }
}

TEST_F(MiniMapPanelTest, CityLimitsFuelAndSceneEvents) {
    Enable();
    Jov::Events::GamePlay::EnteredCity.Call(M::CityType::Berlin, M::VillageType::None);
    EXPECT_EQ(frame->maxLimitSpeedText->text(), "50");
    Jov::Events::GamePlay::ExitCity.Call(M::CityType::Berlin, M::VillageType::None);
    EXPECT_EQ(frame->maxLimitSpeedText->text(), "120");
    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(true);
    EXPECT_TRUE(log().Contains("ShowMiniMapPanel"));

    SpawnTruck();
    EXPECT_EQ(frame->fuelImage->fill(), 1) << "filled at the spawn";
    // Neither full nor empty, so an event that refilled or emptied the gauge would show.
    frame->fuelImage->setFill(0.6f);
    Jov::Events::PlayFab::OnFuel.Call();
    Jov::Events::PlayFab::OnBuyUseFuel.Call();
    Jov::Events::GamePlay::OnUpdateFuel.Call();
    EXPECT_EQ(frame->fuelImage->fill(), 0.6f) << "the fuel events leave the gauge";

    // An assert, because the scene load below proves nothing unless the spawn has stored a truck
    // for it to clear.
    ASSERT_TRUE(frame->currentTruck);
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    EXPECT_FALSE(frame->currentTruck);

    // Entering a city would write 50, so the 120 left by ExitCity shows that disabling the frame
    // drops its event handlers.
    frameObject->SetActive(false);
    Jov::Events::GamePlay::EnteredCity.Call(M::CityType::Berlin, M::VillageType::None);
    EXPECT_EQ(frame->maxLimitSpeedText->text(), "120") << "no longer listening";
}

}  // namespace minimap_panel_test
