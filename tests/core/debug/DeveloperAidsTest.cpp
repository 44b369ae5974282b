/*
 * Tries the developer helpers one by one: an event log with an ignore list, a console log kept in
 * a file, a pair of minimap cameras, a touch probe on the map and a component that copies a
 * template. Each test builds the few objects its helper needs, fills in the helper's public fields
 * and steps the engine where start-up or frame work has to run. Results are read from the captured
 * log, from a scratch folder set as the app's data folder, or from the scene itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/debug/ConsoleLogTest.h"
#include "core/debug/LogManager.h"
#include "core/debug/TestInstantiate.h"
#include "core/debug/TestMapZoom.h"
#include "core/debug/TestMinimap.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/PointerData.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "ui/gameplay/MapScrollAndPinch.h"

namespace {

using testing_support::EngineTest;

class DeveloperAidsTest : public EngineTest {
protected:
    // The orthographic size is the value the minimap zoom changes, and the ratio between two such
    // sizes sets its multiplier.
    engine::Camera* OrthographicCamera(const std::string& name, float size) {
        auto* camera = NewObject(name)->Add<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = size;
        return camera;
    }
};

// Names are matched exactly, case included: "PlayFab.OnLoggedIn" is dropped while
// "playfab.onloggedin" is kept. A repeated name is listed again, in order of arrival.
TEST_F(DeveloperAidsTest, TheEventLogLeavesOutIgnoredNamesAndKeepsDuplicates) {
    auto* manager = NewObject("LogManager")->Add<Jov::LogManager>();
    EXPECT_TRUE(log().Contains("[LogManager] - Awake"));
    manager->_ignoreList = {"JovScene.SceneLoadStarted", "PlayFab.OnLoggedIn"};
    manager->AddEventLog("PlayFab.OnLoggedIn");
    EXPECT_TRUE(manager->_eventLogList.empty());
    manager->AddEventLog("Spawn.GameTruckSpawned");
    manager->AddEventLog("Spawn.GameTruckSpawned");
    manager->AddEventLog("playfab.onloggedin");
    EXPECT_EQ(manager->_eventLogList,
              (std::vector<std::string>{"Spawn.GameTruckSpawned", "Spawn.GameTruckSpawned", "playfab.onloggedin"}));
}

// Reloading the scene that holds it must not pile up copies that each stay across loads.
TEST_F(DeveloperAidsTest, ASecondLogManagerRemovesItselfAndTheFirstStays) {
    auto* first = NewObject("LogManager")->Add<Jov::LogManager>();
    // Held as a Ref because it turns false when the object is destroyed, where a raw pointer would
    // dangle. The second manager takes its whole object with it, not just the component.
    const engine::Ref<engine::GameObject> copy = NewObject("LogManager");
    copy->Add<Jov::LogManager>();
    Step();
    EXPECT_EQ(Jov::LogManager::Instance.get(), first);
    EXPECT_FALSE(copy);
}

// Nothing is put between a message and its trace, nor after them. The line breaks in the file come
// from the traces, so "third", logged without one, ends the file with no break.
TEST_F(DeveloperAidsTest, TheConsoleLogAppendsMessagesAndStackTracesBackToBack) {
    testing_support::ScratchFolder folder;
    engine::App::SetDataFolder(folder.path());
    auto* console = NewObject("ConsoleLog")->Add<Jov::ConsoleLogTest>();
    console->HandleLog("first", "at A()\n", engine::LogType::Info);
    console->HandleLog("second", "at B()\n", engine::LogType::Error);
    engine::Log::SetEnabled(true);
    // This message reaches the file through the engine's log and the handler the console
    // registered there, not through a direct call like the two above.
    engine::Log::Warning("third");
    EXPECT_EQ(testing_support::ReadText(folder.path() / "ConsoleLog.txt"), "firstat A()\nsecondat B()\nthird");

    // Gone with its object, it hears no more.
    engine::World::Destroy(&console->gameObject());
    Step();
    engine::Log::Info("fourth");
    EXPECT_EQ(testing_support::ReadText(folder.path() / "ConsoleLog.txt"), "firstat A()\nsecondat B()\nthird");
}

// Tries both ways in, the engine's log and a direct HandleLog. A failed append must neither throw
// nor take the component down.
TEST_F(DeveloperAidsTest, AConsoleLogThatCannotBeWrittenIsPassedOver) {
    testing_support::ScratchFolder folder;
    engine::App::SetDataFolder(folder.path());
    // A folder where the file would be: no append can succeed.
    std::filesystem::create_directory(folder.path() / "ConsoleLog.txt");
    auto* console = NewObject("ConsoleLog")->Add<Jov::ConsoleLogTest>();
    engine::Log::SetEnabled(true);
    engine::Log::Info("lost");
    console->HandleLog("lost too", "", engine::LogType::Info);
    Step();
    // The folder must still be there and empty, which rules out a writer that replaces it or puts
    // a file inside.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "ConsoleLog.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "ConsoleLog.txt"));
    EXPECT_TRUE(engine::Ref<Jov::ConsoleLogTest>(console));
}

TEST_F(DeveloperAidsTest, TheMinimapCamerasFollowAndZoomWithinTheirBounds) {
    auto* test = NewObject("TestMinimap")->Add<Jov::TestMinimap>();
    engine::Camera* minimap = OrthographicCamera("Minimap", 600);
    engine::Camera* world = OrthographicCamera("World", 150);
    minimap->transform().setPosition(engine::Vector3{50, 300, 70});
    world->transform().setPosition(engine::Vector3{0, 400, 0});
    test->minimapCamera = minimap;
    test->minimapWorldCamera = world;
    test->rightforward = 12;
    test->right = 8;
    Step();
    // The ratio of the starting sizes, 600 / 150, worked out once both cameras are assigned and a
    // frame has run.
    EXPECT_FLOAT_EQ(test->multiplier, 4);
    EXPECT_FLOAT_EQ(minimap->transform().position().Magnitude(), 0);
    // From (0, 400, 0) one frame gives x = 12 from rightforward and z = -8 from right with its
    // sign turned; the height stays. The minimap camera has moved from (50, 300, 70) to the
    // origin.
    const engine::Vector3 follow = world->transform().position();
    EXPECT_FLOAT_EQ(follow.x, 12);
    EXPECT_FLOAT_EQ(follow.y, 400);
    EXPECT_FLOAT_EQ(follow.z, -8);

    // The rows build on each other, as zoom subtracts its increment from the current size: 600 -
    // 100 = 500, then 500 - 490 = 10, raised to 30, then 30 + 20000 = 20030, cut to 14000.
    const struct {
        float increment;
        float minimapSize;
        float worldSize;
    } cases[] = {
        {100, 500, 100},         // (500 - 100) / 4
        {490, 30, 7.5f},         // below 30: stops at 30, the world camera at 30 / 4
        {-20000, 14000, 3500},   // beyond 14000: stops there, the world camera at 14000 / 4
    };
    for (const auto& c : cases) {
        test->zoom(c.increment);
        EXPECT_FLOAT_EQ(minimap->orthographicSize, c.minimapSize) << c.increment;
        EXPECT_FLOAT_EQ(world->orthographicSize, c.worldSize) << c.increment;
    }

    // The minimap still zooms without its world camera: 14000 - 1000 = 13000.
    test->minimapWorldCamera.reset();
    test->zoom(1000);
    EXPECT_FLOAT_EQ(minimap->orthographicSize, 13000);
}

TEST_F(DeveloperAidsTest, ATouchOnTheMapPanelIsLoggedInCanvasUnitsAndZoomOutAsksForTheRoute) {
    engine::App::Test::SetScreen(1920, 1080);
    engine::GameObject* root = NewObject("Canvas");
    auto* canvas = root->Add<engine::Canvas>();
    // A 1920 x 1080 screen over a 1280 x 720 reference gives a scale of 1.5, so the touch at (960,
    // 540) is logged as 640 and 360.
    canvas->setReferenceSize(engine::Vector2{1280, 720});
    auto* test = root->Add<Jov::TestMapZoom>();
    test->canvas = canvas;
    test->mapScrollAndPinch = NewObject("MapCamera")->Add<Jov::MapScrollAndPinch>();
    engine::PointerData touch;
    touch.position = engine::Vector2{960, 540};
    test->OnPointerDown(touch);
    EXPECT_TRUE(log().Contains("=> X :640 => Y :360"));
    // 1 / 1.5 and 3 / 1.5 also pin the number format: seven digits for the fraction, and no
    // decimals for the whole number.
    touch.position = engine::Vector2{1, 3};
    test->OnPointerDown(touch);
    EXPECT_TRUE(log().Contains("=> X :0.6666667 => Y :2"));

    // The map camera flies over the next route found; the first fly-over starts from the overview.
    auto* mapCamera = NewObject("MinimapWorldCamera")->Add<engine::Camera>();
    test->mapScrollAndPinch->cameraWorld = mapCamera;
    test->ZoomOut();
    Step();
    EXPECT_TRUE(test->mapScrollAndPinch->firstOpening) << "no route found yet";
    // Set by hand in place of a route search. ZoomOut alone leaves the camera waiting; the
    // fly-over starts in the frame that finds this flag, which also clears firstOpening.
    test->mapScrollAndPinch->foundNavigation = true;
    Step();
    EXPECT_FALSE(test->mapScrollAndPinch->firstOpening);
    EXPECT_EQ(mapCamera->transform().position(), (engine::Vector3{0, 1000, 1000}));
}

TEST_F(DeveloperAidsTest, TestInstantiateMakesOneCopyAtTheTemplatesPoseAtTheSceneRoot) {
    engine::BuiltIn::RegisterTemplate("Tests/DeveloperGarage", [] {
        engine::GameObject* garage = engine::GameObject::Create("Garage");
        garage->transform().setPosition(engine::Vector3{40, 0, -25});
        garage->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
        return garage;
    });
    engine::GameObject* holder = NewObject("Holder");
    // Placed off the origin so that a copy made relative to its holder would show: its x would be
    // 45 instead of 40.
    holder->transform().setPosition(engine::Vector3{5, 5, 5});
    holder->Add<Jov::TestInstantiate>()->garageTemplate = engine::BuiltIn::Load<engine::Template>("Tests/DeveloperGarage");
    // Several frames, so that a copy made in each of them would raise the count above one.
    Step(3);
    // Looks through root objects alone, so a copy parented under the holder would not be counted.
    std::vector<engine::GameObject*> copies;
    for (engine::GameObject* root : engine::Scenes::Active()->RootObjects())
        if (root->name() == "Garage") copies.push_back(root);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FLOAT_EQ(copies[0]->transform().position().x, 40);
    EXPECT_FLOAT_EQ(copies[0]->transform().position().z, -25);
    // The angle goes through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(copies[0]->transform().eulerAngles().y, 90, 1e-3);
}

}  // namespace
