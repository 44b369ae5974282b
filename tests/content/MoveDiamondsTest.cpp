/*
 * Checks how the garage diamond corrects its own position each frame and how it follows a dragging
 * finger. The menu scene supplies the diamond and the fixture adds a main camera, which turns
 * screen points into world points for the drag. The range cases place the diamond by hand and read
 * it one frame later. The drag case feeds pointer input instead and works out the expected place
 * through the same camera.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "content/scenes/MenuMailFollowUs.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "ui/menu/MoveDiamonds.h"

namespace move_diamonds_test {

using engine::Vector3;

// The garage's diamond as the menu scene builds it, beside the menu's canvas, in front of the main camera that
// stands ten units back from the origin.
class MoveDiamondsTest : public testing_support::EngineTest {
protected:
    MoveDiamondsTest() {
        LoadScene("DiamondScene", menu_canvas_testing::MenuPagesScene(content::BuildMailAndFollowUs));
        // Made after the load, so the camera needs no keeping across it.
        engine::GameObject* eye = NewObject("MainCamera");
        eye->setTag(engine::Camera::kMainCameraTag);
        camera = eye->Add<engine::Camera>();
        eye->transform().setPosition({0, 0, -10});
        diamond = engine::World::FindFirst<Jov::MoveDiamonds>();
        Step();
    }

    Vector3 After(Vector3 at) {
        diamond->transform().setPosition(at);
        Step();
        return diamond->transform().position();
    }

    engine::Camera* camera = nullptr;
    Jov::MoveDiamonds* diamond = nullptr;
};

TEST_F(MoveDiamondsTest, EachFrameAFallenDiamondIsLiftedAndOneOutOfRangeSidewaysComesBackToTheMiddle) {
    // Each axis is corrected on its own: a fallen diamond keeps x and z, and one too far out on x
    // keeps z. The height limit is 8 * -0.3 in double, just above -2.4, while -2.4f is about
    // -2.4000001, so that case counts as fallen.
    const struct {
        const char* what;
        Vector3 at, after;
    } cases[] = {
        {"below 8 x -0.3 it is lifted", {1, -2.5f, 2}, {1, 3, 2}},
        {"above that it stays", {1, -2.3f, 2}, {1, -2.3f, 2}},
        {"-2.4 held as a float lies below the limit worked out in double", {0, -2.4f, 0}, {0, 3, 0}},
        {"beyond x 8", {8.5f, 1, 2}, {0, 1, 2}},
        {"beyond x -8", {-9, 1, 2}, {0, 1, 2}},
        {"beyond z 8, y kept", {3, 1, 8.01f}, {3, 1, 0}},
        {"everything at once", {-20, -5, 20}, {0, 3, 0}},
        {"inside the box", {7.9f, 0, -7.9f}, {7.9f, 0, -7.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 now = After(c.at);
        EXPECT_FLOAT_EQ(now.x, c.after.x);
        EXPECT_FLOAT_EQ(now.y, c.after.y);
        EXPECT_FLOAT_EQ(now.z, c.after.z);
    }
}

TEST_F(MoveDiamondsTest, ADragMovesTheDiamondWithTheFingerAtItsDepthKeepingWhereItWasGrabbed) {
    diamond->transform().setPosition({0.2f, 0.1f, 0});
    Step();
    const engine::Vector2 centre{960, 540};
    engine::Input::Test::PressPointer(centre);
    Step();
    engine::Input::Test::MovePointer(centre + engine::Vector2{60, -30});
    Step();
    engine::Input::Test::MovePointer(centre + engine::Vector2{120, -60});
    Step(2);
    engine::Input::Test::ReleasePointer();
    Step();
    // The camera stands at z -10, so depth 10 reaches the diamond's plane at z 0. The pointer went
    // from (960, 540) by (120, -60) to (1080, 480), and the offset between diamond and grab point
    // is added again, so the diamond must not jump to the finger.
    const Vector3 grabbed = camera->ScreenToWorldPoint(Vector3{960, 540, 10});
    const Vector3 finger = camera->ScreenToWorldPoint(Vector3{1080, 480, 10});
    const Vector3 expected = finger + (Vector3{0.2f, 0.1f, 0} - grabbed);
    const Vector3 now = diamond->transform().position();
    EXPECT_NEAR(now.x, expected.x, 1e-3f);
    EXPECT_NEAR(now.y, expected.y, 1e-3f);
    EXPECT_NEAR(now.z, 0.f, 1e-3f) << "it stays at its depth";
    // The diamond began at x 0.2, so this fails if the press never took hold of it.
    EXPECT_GT(now.x, 0.5f);
}

}  // namespace move_diamonds_test
