/*
 * Checks how a touch on the map picture becomes a picked city, and when the map camera renders.
 * For the pick, touch events carry a screen position, a ray is cast against box colliders, and the
 * components on the hit object raise the garage or free travel event, which the fixture records.
 * For the rendering, a controller turns its camera on and off from movement, route points and a
 * shown flag that game, menu and scene events change. Components are added and then stepped before
 * use, so that their start has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/PhysicsLayers.h"
#include "content/play/MapCommands.h"
#include "content/scenes/MapWorldCities.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "gameplay/CityName.h"
#include "models/world/CityType.h"
#include "presentation/MinimapCamera.h"
#include "presentation/MinimapCameraController.h"
#include "support/EngineTest.h"
#include "ui/menu/FastTravelCityName.h"
#include "world/JovSceneManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The map camera 100 units over the map world, looking straight down, with its tap pick; what the picks raise
// is recorded in order.
class MinimapCameraTest : public testing_support::EngineTest {
protected:
    MinimapCameraTest() {
        GameObject* cameraObject = NewObject("MapCamera");
        cameraObject->transform().setPosition({0, 100, 0});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        cameraObject->Add<engine::Camera>();
        pick = cameraObject->Add<Jov::MinimapCamera>();
        GameObject* recorder = NewObject("Recorder");
        // Two lists keep the garage pick apart from the free travel pick, since one tap can raise
        // both.
        hooks.AddLinked(recorder, Jov::Events::UIInitialize::SelectFirstGarage,
                        [this](M::CityType city) { garages.push_back(city); });
        hooks.AddLinked(recorder, Jov::Events::UIMenu::FreeTravelSet,
                        [this](M::CityType city, engine::Transform*) { freeTravels.push_back(city); });
    }
    // The recording handlers write into garages and freeTravels, which are destroyed before hooks,
    // so they are removed here first. The time scale outlasts a test, and one test sets it to 0.
    ~MinimapCameraTest() override {
        hooks.RemoveAll();
        engine::Time::setTimeScale(1);
    }

    // The box collider is what the pick's ray can hit. The default size reaches 2 units to each
    // side of the position and 1 unit up and down.
    GameObject* Target(const char* name, Vector3 at, Vector3 size = {4, 2, 4}) {
        GameObject* object = NewObject(name);
        object->transform().setPosition(at);
        object->Add<engine::BoxCollider>()->size = size;
        return object;
    }
    // Puts a city marker on an object that Target made, since the tap finds the marker through the
    // object's collider. Both children are created here, and the marker settles which one shows in
    // the next step.
    Jov::CityName* Marker(GameObject* object, M::CityType city) {
        auto* marker = object->Add<Jov::CityName>();
        marker->cityType = city;
        marker->tmpStationObjPassive = GameObject::Create("Passive", object);
        marker->tmpStationObjActive = GameObject::Create("Active", object);
        return marker;
    }
    // A finger on the map picture at `at` for `seconds` of game time, then lifted, as the map screen reports it.
    void Touch(Vector2 at, double seconds) {
        // TouchMap carries whether the finger is down; TouchMapDown and TouchMapUp are both raised
        // with false.
        Jov::Events::UIMenu::TouchMap.Call(true, at);
        Jov::Events::UIMenu::TouchMapDown.Call(false, at);
        StepSeconds(seconds);
        // The pick is decided when the finger lifts, inside these calls, so a test can check the
        // result without another step.
        Jov::Events::UIMenu::TouchMap.Call(false, at);
        Jov::Events::UIMenu::TouchMapUp.Call(false, at);
    }
    // The halves are computed in float, so an odd width or height keeps its half pixel and a
    // centre tap gives offsets of 0.
    static Vector2 Centre() {
        return {static_cast<float>(engine::App::ScreenWidth()) / 2, static_cast<float>(engine::App::ScreenHeight()) / 2};
    }

    Jov::MinimapCamera* pick = nullptr;
    Jov::EventHooks hooks;
    std::vector<M::CityType> garages;
    std::vector<M::CityType> freeTravels;
};

TEST_F(MinimapCameraTest, AShortTapPicksTheCityMarkerAndALongTouchOrADragDoesNot) {
    Jov::CityName* berlin = Marker(Target("Berlin", {}), M::CityType::Berlin);
    // 50 units off on both axes, well outside the ray of a centre tap.
    Jov::CityName* paris = Marker(Target("Paris", {50, 0, 50}), M::CityType::Paris);
    Step();
    EXPECT_TRUE(berlin->tmpStationObjPassive->activeSelf()) << "a marker starts passive";
    EXPECT_FALSE(berlin->tmpStationObjActive->activeSelf());

    Touch(Centre(), 0.15);
    EXPECT_EQ(garages, std::vector{M::CityType::Berlin});
    EXPECT_TRUE(berlin->tmpStationObjActive->activeSelf());
    EXPECT_FALSE(berlin->tmpStationObjPassive->activeSelf());
    EXPECT_TRUE(paris->tmpStationObjPassive->activeSelf()) << "another city's marker stays passive";
    EXPECT_TRUE(log().Contains("HitData : Berlin"));
    EXPECT_TRUE(log().Contains("CityName : Berlin"));

    Step();
    Touch(Centre(), 0.25);
    EXPECT_EQ(garages.size(), 1u) << "a touch of 0.2 s or more is a drag";

    // While paused a touch does not age, so even a long one picks.
    engine::Time::setTimeScale(0);
    Step();
    // The limit counts scaled time, so this full second adds nothing and the pick is made: the
    // second entry, after that of the 0.15 s tap.
    Touch(Centre(), 1);
    EXPECT_EQ(garages.size(), 2u);
    EXPECT_EQ(pick->touchedTime, 0);
}

// An offset is the tap's distance from the screen's centre, as a share of the screen, times the
// ray multiplier and the camera's height; across, it is doubled.
TEST_F(MinimapCameraTest, TheRayStartsAtHeightTwentyShiftedTwiceAsFarAcrossAsUp) {
    // Over the camera, above the ray's start: never hit.
    Marker(Target("Overhead", {0, 30, 0}, {1, 2, 1}), M::CityType::Rome);
    // Straight below the camera: a tap in the centre, with both offsets 0, hits it.
    Marker(Target("Below", {0, 0, 0}, {1, 2, 1}), M::CityType::Lyon);
    pick->rayMultiplier = 0.5f;
    Step();
    // The lower box is 1 unit wide, so an offset of more than half a unit would miss it. The upper
    // box spans heights 29 to 31, so a ray from the camera itself would meet it first and record
    // Rome.
    Touch(Centre(), 0.05);
    EXPECT_EQ(garages, std::vector{M::CityType::Lyon});
    EXPECT_FLOAT_EQ(pick->x2, 0);
    EXPECT_FLOAT_EQ(pick->y2, 0);

    struct Case {
        float x, y;  // share of the screen's width and height
        float x2, y2;
    };
    // The camera's height. With multiplier 0.5, a tap at 0.75 of the width is 0.25 off centre and
    // gives 2 * 0.5 * 0.25 * 100 = 25 across. A tap at 0.25 of the height gives 0.5 * -0.25 * 100
    // = -12.5, and the corner at 0, 1 gives -50 and 25.
    const float h = 100;
    for (const Case c : {Case{0.75f, 0.5f, 2 * 0.5f * 0.25f * h, 0}, Case{0.5f, 0.25f, 0, 0.5f * -0.25f * h},
                         Case{0, 1, 2 * 0.5f * -0.5f * h, 0.5f * 0.5f * h}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Jov::Events::UIMenu::TouchMap.Call(true, {c.x * engine::App::ScreenWidth(), c.y * engine::App::ScreenHeight()});
        // The offsets are worked out in a step while the finger is down, so they are read before
        // it lifts.
        Step();
        EXPECT_NEAR(pick->x2, c.x2, 1e-3f);
        EXPECT_NEAR(pick->y2, c.y2, 1e-3f);
        // Lifts the finger and steps, so the next case begins as a new touch.
        Jov::Events::UIMenu::TouchMap.Call(false, {});
        Step();
    }
}

TEST_F(MinimapCameraTest, AFastTravelLabelPicksOnlyWhenAvailableAndOneObjectCanRaiseBoth) {
    // The object holds a label and no marker at first, so the only event a hit could raise is the
    // free travel one.
    GameObject* closed = Target("Closed", {});
    auto* label = closed->Add<Jov::FastTravelCityName>();
    label->cityType = M::CityType::Rome;
    label->available = false;
    Step();
    Touch(Centre(), 0.05);
    EXPECT_TRUE(freeTravels.empty()) << "an unavailable city raises nothing";
    EXPECT_TRUE(garages.empty());

    // Availability can change after the label has started. The marker goes onto the same object,
    // so a single hit now finds both components and raises both events.
    label->available = true;
    Marker(closed, M::CityType::Rome);
    Step();
    Touch(Centre(), 0.05);
    EXPECT_EQ(garages, std::vector{M::CityType::Rome});
    EXPECT_EQ(freeTravels, std::vector{M::CityType::Rome});
    EXPECT_TRUE(log().Contains("FreeTravelName : Rome"));
}

TEST_F(MinimapCameraTest, TheFirstGarageMapPicksTheCityTappedWhereItShows) {
    // The start-up scene's map world, filmed as the content sets the map camera up.
    content::RegisterPhysicsLayers();
    GameObject* world = NewObject("FirstGarageMapWorld");
    content::BuildFirstGarageMapCities(*world);
    GameObject* berlinObject = world->ChildNamed("Berlin");
    ASSERT_NE(berlinObject, nullptr);
    auto& camera = *pick->gameObject().Get<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = content::kMapCameraSize;
    camera.setAspect(content::kMapCameraAspect);
    const Vector3 berlin = berlinObject->transform().position();
    // Off centre, so both of the tap's offsets count.
    pick->transform().setPosition({berlin.x + 20, content::kMapPickHeight, berlin.z + 10});
    pick->rayMultiplier = content::kMapRayMultiplier;
    pick->layerMask = engine::LayerMask::Of(content::kMapWorldLayer);
    Step();
    // The camera itself says where the city shows, and the tap goes to that point. The pick has
    // its own arithmetic, so the test holds only while the ray multiplier agrees with the camera's
    // size, aspect and height; whoever changes one of these content constants has to check the
    // others.
    const Vector3 screen = camera.WorldToScreenPoint(berlin);
    Touch({screen.x, screen.y}, 0.1);
    EXPECT_EQ(garages, std::vector{M::CityType::Berlin});
    EXPECT_TRUE(berlinObject->Get<Jov::CityName>()->tmpStationObjActive->activeSelf());
}

TEST_F(MinimapCameraTest, TheScriptOpensAMapOnlyInADeveloperBuildAndNamesWhatATapMissed) {
    using content::play::MapCommands;
    int opened = 0;
    hooks.AddLinked(&pick->gameObject(), Jov::Events::UIMenu::ShowFreeDrivePanel, [&opened](bool) { ++opened; });
    // The refusal is checked in the returned text and by the counter, which shows that the event
    // was not raised either.
    engine::App::SetDeveloperBuild(false);
    EXPECT_NE(MapCommands::OpenMap("free-drive").find("developer build"), std::string::npos);
    EXPECT_EQ(opened, 0);
    engine::App::SetDeveloperBuild(true);
    EXPECT_EQ(MapCommands::OpenMap("free-drive"), "");
    EXPECT_EQ(opened, 1);
    engine::App::SetDeveloperBuild(false);
    // The developer build is off again, yet TapMap answers about the camera and not about the
    // build. The fixture's object named MapCamera does not count as the map camera it looks for.
    EXPECT_EQ(MapCommands::TapMap("Berlin", [] { return true; }), "there is no map camera");
}

// The map camera on its controller, standing still with the minimap hidden.
class MinimapCameraControllerTest : public testing_support::EngineTest {
protected:
    MinimapCameraControllerTest() {
        scenes = NewObject("Scenes")->Add<Jov::JovSceneManager>();
        // A clearing event has a different effect in the game and in the menu, so the tests need a
        // scene manager with a known current scene.
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        GameObject* object = NewObject("MapCamera");
        camera = object->Add<engine::Camera>();
        controller = object->Add<Jov::MinimapCameraController>();
        controller->c = camera;
        // Two steps let the controller see an unchanged position, so the tests begin with the
        // camera off.
        Step(2);
    }

    Jov::JovSceneManager* scenes = nullptr;
    engine::Camera* camera = nullptr;
    Jov::MinimapCameraController* controller = nullptr;
};

TEST_F(MinimapCameraControllerTest, ItRendersOnlyWhileMovingShownOrForTwoSecondsAfterARoutePoint) {
    EXPECT_FALSE(camera->enabled()) << "standing still with the minimap hidden";
    controller->transform().setPosition({0.01f, 0, 0});
    Step();
    EXPECT_TRUE(camera->enabled()) << "moved by any amount";
    // One step without movement is enough to turn the camera off again.
    Step();
    EXPECT_FALSE(camera->enabled());

    // The camera goes on inside the event call, before any step. 1.9 s lies within the two-second
    // hold, and 2.1 s in total lies past it.
    Jov::Events::GamePlay::LineRendererPath.Call(Vector3{1, 2, 3});
    EXPECT_TRUE(camera->enabled());
    StepSeconds(1.9);
    EXPECT_TRUE(camera->enabled()) << "a drawn route holds it on while the minimap is hidden";
    StepSeconds(0.2);
    EXPECT_FALSE(camera->enabled());

    // Raising the event marks the minimap as shown even with false, and the camera then stays on
    // through three steps without movement.
    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(false);
    Step(3);
    EXPECT_TRUE(controller->minimapActive) << "the argument is ignored";
    EXPECT_TRUE(camera->enabled());
}

TEST_F(MinimapCameraControllerTest, TheShownFlagClearsOnAMenuLoadAndOnAClearingEventInTheMenuOnly) {
    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(true);
    Jov::Events::UIMenu::ClearFastTraveMap.Call();
    EXPECT_TRUE(controller->minimapActive) << "in the game scene a clearing event leaves it";
    // The clearing event depends on the manager's current scene, so the same call that did nothing
    // above now clears the flag.
    scenes->currentSceneType = Jov::JovSceneType::MenuScene;
    Jov::Events::UIMenu::ClearFastTraveMap.Call();
    EXPECT_FALSE(controller->minimapActive);

    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(true);
    // The manager still says menu here. The flag survives because the load event's own scene type
    // decides, not the manager's.
    Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::GameScene);
    EXPECT_TRUE(controller->minimapActive);
    Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::MenuScene);
    EXPECT_FALSE(controller->minimapActive);
}

TEST_F(MinimapCameraControllerTest, TheFirstControllerStaysTheInstanceUntilItIsGone) {
    auto* second = NewObject("Second")->Add<Jov::MinimapCameraController>();
    EXPECT_EQ(Jov::MinimapCameraController::Instance.get(), controller);
    // The second controller is alive when the first goes, yet it does not take its place, so code
    // that uses Instance has to cope with an empty one.
    engine::World::Destroy(&controller->gameObject());
    Step();
    EXPECT_FALSE(Jov::MinimapCameraController::Instance) << "none once its object is gone";
    EXPECT_NE(second, nullptr);
}

}  // namespace
