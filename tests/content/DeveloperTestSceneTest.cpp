/*
 * Checks the debug console's commands on both sides of the developer flag. In a player build,
 * reading an option, setting one and running an action all return the same refusal. In a developer
 * build, the registered action loads the test scene on top of the current one, and the test then
 * finds the scene's objects through the world and taps its map panel.
 */
#include <string>

#include "content/DeveloperAids.h"
#include "content/play/DeveloperCommands.h"
#include "content/scenes/DeveloperTestScene.h"
#include "core/debug/TestMinimap.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "platform/debugconsole/DebugConsole.h"
#include "support/EngineTest.h"

namespace {

using content::play::DeveloperCommands;

class DeveloperTestSceneTest : public testing_support::EngineTest {};

TEST_F(DeveloperTestSceneTest, ThePlayerBuildRefusesEveryConsoleCommand) {
    // The refusals below mean something only if the fixture starts as a player build, so the test
    // stops here otherwise.
    ASSERT_FALSE(engine::App::IsDeveloperBuild());
    const std::string refused =
        "Refused: the debug console is only there in a developer build (truckgame --developer)";
    EXPECT_EQ(DeveloperCommands::GetOption("TruckName"), refused);
    EXPECT_EQ(DeveloperCommands::SetOption("LocalPlayerReady", "on"), refused);
    EXPECT_EQ(DeveloperCommands::RunAction(content::kOpenDeveloperTestSceneAction), refused);
}

// The console's action adds the scene over the one on show: the copy of the garage, the world camera beside the
// minimap camera, and the map panel taking a touch where no other screen lies.
TEST_F(DeveloperTestSceneTest, TheConsoleActionAddsTheTestSceneWithItsThreeComponentsAtWork) {
    engine::App::SetDeveloperBuild(true);
    content::RegisterDeveloperAids();
    // A scene with one known root gives the later check something to recognise as still active.
    LoadScene("Shown", [](engine::Scene& scene) { scene.CreateRoot("Anything"); });
    Step();
    EXPECT_EQ(DeveloperCommands::RunAction(content::kOpenDeveloperTestSceneAction),
              "Action OpenDeveloperTestScene run");
    // The action returns before the load is known to be done, so frames are stepped until the
    // scene reports itself loaded.
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::IsLoaded(content::kDeveloperTestScene); }));
    Step(2);
    EXPECT_EQ(engine::Scenes::Active()->RootObjects().front()->name(), "Anything") << "the shown scene stays";

    engine::GameObject* garage = engine::World::FindNamed("Garage");
    ASSERT_NE(garage, nullptr);
    EXPECT_FLOAT_EQ(garage->transform().position().x, 40);
    auto* minimap = engine::World::FindFirst<Jov::TestMinimap>();
    ASSERT_NE(minimap, nullptr);
    EXPECT_FLOAT_EQ(minimap->multiplier, 4);
    EXPECT_FLOAT_EQ(minimap->minimapWorldCamera->transform().position().x, 12);

    // The panel logs the touch in its own scale: 960 and 540 come out as 640 and 360, two thirds
    // of each.
    engine::EventSystem::Test::TapAt(engine::Vector2{960, 540});
    Step();
    EXPECT_TRUE(log().Contains("=> X :640 => Y :360"));
}

}  // namespace
