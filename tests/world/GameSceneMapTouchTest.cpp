/*
 * Tests the full map's touch handling and the minimap frame in the loaded game scene. The fixture
 * supplies the map camera before loading, and the touch test then simulates a finger through the
 * engine's test input and compares camera positions.
 */
#include <gtest/gtest.h>

#include "core/events/groups/UIMenu.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/TextMesh.h"
#include "ui/gameplay/MapScrollAndPinch.h"
#include "ui/gameplay/MiniMapPanel.h"
#include "world/WorldFixture.h"

namespace {

// The game scene of content/ with the camera manager's map camera.
class GameSceneMapTouchTest : public world_testing::WorldTest {
protected:
    GameSceneMapTouchTest() {
        // The camera is made, kept across loads and given to the camera manager before the scene
        // is loaded, so that the map scroller can pick it up. The first test checks that it did.
        mapCamera = NewObject("MinimapWorldCamera")->Add<engine::Camera>();
        engine::World::KeepAcrossLoads(&mapCamera->gameObject());
        camera->minimapWorldCamera = mapCamera;
        LoadTopLevel(Jov::JovSceneType::GameScene);
    }
    // The simulated touches live outside the fixture, so they are cleared here to keep a finger
    // from staying down in the next test.
    ~GameSceneMapTouchTest() override { engine::Input::Test::SetTouches({}); }

    engine::Camera* mapCamera = nullptr;
};

TEST_F(GameSceneMapTouchTest, AFingerOnTheFullMapKeepsTheCameraOverTheMapWorld) {
    Jov::MapScrollAndPinch* scroller = Jov::MapScrollAndPinch::Instance.get();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->cameraWorld.get(), mapCamera);

    // Over the city's name on the map, a finger held still leaves the camera there: the map world lies
    // within the range a touch keeps the camera in.
    engine::TextMesh* cityName = nullptr;
    for (engine::TextMesh* label : engine::World::FindAll<engine::TextMesh>())
        if (label->gameObject().name() == "CityName") cityName = label;
    ASSERT_NE(cityName, nullptr);
    const engine::Vector3 label = cityName->transform().position();
    const engine::Vector3 over{label.x, 50, label.z};
    mapCamera->transform().setPosition(over);
    // Map touching is switched on before the finger lands, and off again at the end.
    Jov::Events::UIMenu::TouchMap.Call(true, {});
    engine::Input::Test::SetTouches({engine::Touch{0, {960, 540}, {}, engine::TouchPhase::Began}});
    Step(2);
    // Exact equality is intended: a camera outside the permitted range would be pulled to its edge
    // and no longer match.
    EXPECT_EQ(mapCamera->transform().position(), over);
    Jov::Events::UIMenu::TouchMap.Call(false, {});
}

TEST_F(GameSceneMapTouchTest, TheMinimapFrameSitsOnTheDrivingScreen) {
    auto* frame = engine::World::FindFirst<Jov::MiniMapPanel>();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->myParent);
    EXPECT_EQ(frame->myParent->gameObject().name(), Jov::MiniMapPanel::kDrivingScreenName);
    EXPECT_EQ(frame->weatherSprites.size(), static_cast<std::size_t>(Jov::MiniMapPanel::kWeatherSpriteCount));
}

}  // namespace
