/*
 * Tests the world map's camera control: panning with one finger, pinching with two, keeping the
 * camera in range, and flying over a found route. The fixture sets up a camera looking straight
 * down, the scroller and a route line, and the tests feed in touches and step frames. Touches
 * count only after the map screen has reported a finger through its event, which the fixture's
 * helper raises first. Fly-overs are started by a call, wait for a flag that the navigation
 * succeeded, and then run over time.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshRenderer.h"
#include "gameplay/NavigationManager.h"
#include "support/EngineTest.h"
#include "ui/gameplay/MapScrollAndPinch.h"
#include "ui/menu/UIManagerMenu.h"

namespace map_scroll_and_pinch_test {

using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Jov::MapScrollAndPinch;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The map camera looking straight down at the ground plane through the origin, on a 1920 x 1080 screen, and
// the navigation's route line.
class MapScrollAndPinchTest : public testing_support::EngineTest {
protected:
    MapScrollAndPinchTest() {
        // The screen size is fixed because the tests use pixel positions; its middle, (960, 540),
        // lies over the ground point straight below the camera.
        engine::App::Test::SetScreen(1920, 1080);
        camera = NewObject("MinimapWorldCamera")->Add<engine::Camera>();
        camera->farClipPlane = 10000;
        camera->transform().setPosition({0, 100, 0});
        camera->transform().setEulerAngles({90, 0, 0});
        GameObject* ground = NewObject("MapWorld");
        scroller = ground->Add<MapScrollAndPinch>();
        scroller->cameraWorld = camera;
        auto* navigation = NewObject("Navigation")->Add<Jov::NavigationManager>();
        route = NewObject("Route")->Add<engine::LineRenderer>();
        navigation->lineRenderer = route;
        Step();
    }
    // The simulated touches are shared static state, so they are cleared here and do not reach the
    // next test.
    ~MapScrollAndPinchTest() override { engine::Input::Test::SetTouches({}); }

    using GameObject = engine::GameObject;

    void FingerOnMap(std::vector<Touch> touches) {
        // The event has to come before the step, since touches without it are ignored.
        Jov::Events::UIMenu::TouchMap.Call(true, {});
        engine::Input::Test::SetTouches(std::move(touches));
        Step();
    }
    // Where the camera sees the screen point on the ground, the camera standing where it is now.
    Vector3 GroundAt(Vector2 screen) const {
        // For a camera looking straight down at the plane through the origin, the depth of the
        // ground equals the camera's height. With a tilted camera this would give a wrong point.
        return camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, camera->transform().position().y});
    }
    Vector3 At() const { return camera->transform().position(); }

    engine::Camera* camera = nullptr;
    MapScrollAndPinch* scroller = nullptr;
    engine::LineRenderer* route = nullptr;
};

TEST_F(MapScrollAndPinchTest, ATouchedFrameBringsTheCameraBackIntoRange) {
    camera->transform().setPosition({5000, 5000, -5000});
    engine::Input::Test::SetTouches({Touch{0, {960, 540}, {}, TouchPhase::Began}});
    Step();
    EXPECT_EQ(At(), (Vector3{5000, 5000, -5000})) << "no finger on the map screen";

    FingerOnMap({Touch{0, {960, 540}, {}, TouchPhase::Began}});
    // The three coordinates are held to separate ranges: x from -3000 to 3500, y from 0.01 to 3000
    // and z from -2000 to 2000. This call meets the upper ends of x and y and the lower end of z,
    // the next step the opposite ones.
    EXPECT_EQ(At(), (Vector3{3500, 3000, -2000}));
    camera->transform().setPosition({-4000, -1, 2500});
    Step();
    EXPECT_EQ(At(), (Vector3{-3000, 0.01f, 2000})) << "every touched frame, the finger held still";
}

TEST_F(MapScrollAndPinchTest, OneFingerPansSoTheGroundUnderItStaysUnderIt) {
    camera->transform().setPosition({30, 100, -20});
    const Vector2 from{900, 500};
    const Vector2 to{1100, 620};
    // Taken before the pan, while the camera still stands where the finger first touched the
    // ground.
    const Vector3 grabbed = GroundAt(from);
    FingerOnMap({Touch{0, to, to - from, TouchPhase::Moved}});
    ExpectNear(GroundAt(to), grabbed, "the grabbed ground point");
    EXPECT_NEAR(At().y, 100, 1e-3) << "a pan keeps the height";
    const Vector3 panned = At();
    // The touch is not set again, and the movement of the frame before must not be applied a
    // second time.
    Step();
    EXPECT_EQ(At(), panned) << "a finger held still pans no further";
}

TEST_F(MapScrollAndPinchTest, TwoFingersThatDidNotMoveLeaveTheCameraWhereItWas) {
    FingerOnMap({Touch{0, {700, 500}, {}, TouchPhase::Stationary}, Touch{1, {1300, 600}, {}, TouchPhase::Stationary}});
    ExpectNear(At(), Vector3{0, 100, 0}, "the camera", 1e-3f);
}

TEST_F(MapScrollAndPinchTest, SpreadingTwoFingersMovesTheCameraTowardsTheFirstFingersGroundPoint) {
    // Must be read before the pinch, because the pinch moves the camera that this point is worked
    // out from.
    const Vector3 first = GroundAt({1160, 540});
    // The first finger stays; the second goes from 200 to 400 pixels away: twice as far apart.
    FingerOnMap({Touch{0, {1160, 540}, {}, TouchPhase::Stationary}, Touch{1, {1560, 540}, {200, 0}, TouchPhase::Moved}});
    // The distance between the fingers doubles, so the camera's distance to the ground point is
    // divided by 2. Its height goes from 100 to 50, and it moves sideways by half the way as well.
    ExpectNear(At(), first + (Vector3{0, 100, 0} - first) * 0.5f, "halfway to the first finger's ground point");
}

TEST_F(MapScrollAndPinchTest, AnIgnoredPinchRatioEndsTheFrameWithoutMoving) {
    // The extra pinch from the four fixed points would halve the distance to the ground.
    scroller->CanZoom = true;
    // The first pair is 400 pixels apart and the second 200, a ratio of 2. Any frame that gets as
    // far as this extra pinch therefore moves the camera visibly.
    scroller->val1 = {960, 540};
    scroller->val2 = {1360, 540};
    scroller->val3 = {960, 540};
    scroller->val4 = {1160, 540};
    struct Row {
        const char* what;
        Touch second;
    };
    const Touch first{0, {960, 540}, {}, TouchPhase::Stationary};
    // Earlier places are the position minus the movement. The first row ends at distance 0, the
    // second goes from 10 to 400, a ratio of 40, and the third starts at distance 0, which would
    // mean dividing by zero.
    for (const Row& row : {Row{"fingers meeting on one point", Touch{1, {960, 540}, {200, 0}, TouchPhase::Moved}},
                           Row{"a jump above ten times apart", Touch{1, {1360, 540}, {390, 0}, TouchPhase::Moved}},
                           Row{"fingers that were on one point", Touch{1, {1360, 540}, {400, 0}, TouchPhase::Moved}}}) {
        // Each row starts from the same height, so a move in one row cannot hide in the next.
        camera->transform().setPosition({0, 100, 0});
        FingerOnMap({first, row.second});
        ExpectNear(At(), Vector3{0, 100, 0}, row.what, 1e-3f);
        EXPECT_TRUE(std::isfinite(At().x)) << row.what;
    }
    FingerOnMap({first, Touch{1, {1300, 540}, {}, TouchPhase::Stationary}});
    // The first finger is at the middle of the screen, so its ground point is the origin and only
    // the height is halved.
    ExpectNear(At(), Vector3{0, 50, 0}, "with the fingers' own ratio of 1 the fixed points pinch");
}

TEST_F(MapScrollAndPinchTest, AFoundRouteIsFlownOverFirstFromTheOverviewThenFromWhereTheCameraIs) {
    route->SetPositions({{100, 0, -100}, {100, 0, 50}, {100, 0, 300}});
    camera->transform().setPosition({5, 5, 5});
    scroller->BetweenTargetsZoom();
    // Half a second passes with the flag still unset, and the fly-over must neither start nor give
    // up.
    StepSeconds(0.5);
    EXPECT_EQ(At(), (Vector3{5, 5, 5})) << "waiting for the navigation";

    scroller->foundNavigation = true;
    Step();
    EXPECT_FALSE(scroller->firstOpening);
    EXPECT_FALSE(scroller->foundNavigation);
    // The tolerance is wide because the flight has already covered its first frame when the
    // position is read.
    ExpectNear(At(), MapScrollAndPinch::kFirstOpeningPosition, "the overview the first fly-over starts from", 50);
    StepSeconds(2);
    EXPECT_GT(std::abs(At().y - 1200), 1) << "the first fly-over takes 2.5 s";
    StepSeconds(0.6);
    // The route runs from z = -100 to 300, so it is 400 long and its middle is at z = 100, not at
    // the middle point's 50. Three times 400 gives the height of 1200.
    ExpectNear(At(), Vector3{100, 1200, 100}, "over the route's middle at 3 times its length");

    // The next one, with the special-mission screen open, starts where the camera is and takes 1.5 s.
    auto* menu = NewObject("Menu")->Add<Jov::UIManagerMenu>();
    menu->specialMissionPanel = NewObject("SpecialMissionPanel");
    camera->transform().setPosition({100, 1200, 100});
    scroller->foundNavigation = true;
    scroller->BetweenTargetsZoom();
    Step();
    EXPECT_GT(At().y, 1000) << "no jump to the overview";
    StepSeconds(1.5);
    // With the special-mission panel open the height is 400 / 2 = 200 instead of three times the
    // length.
    ExpectNear(At(), Vector3{100, 200, 100}, "half the route's length high");
}

TEST_F(MapScrollAndPinchTest, ARouteStillEmptyASecondAfterSuccessEndsTheFlyOverWithoutMoving) {
    // Skips the first opening, which would move the camera to the overview and hide whether it
    // stayed in place.
    scroller->firstOpening = false;
    camera->transform().setPosition({7, 7, 7});
    scroller->foundNavigation = true;
    scroller->BetweenTargetsZoom();
    StepSeconds(3);
    EXPECT_EQ(At(), (Vector3{7, 7, 7}));

    // A route drawn within that second is flown over.
    scroller->BetweenTargetsZoom();
    StepSeconds(0.5);
    route->SetPositions({{0, 0, 0}, {0, 0, 100}});
    StepSeconds(3);
    // The route is 100 long, so the height is 300 and the middle lies at z = 50.
    ExpectNear(At(), Vector3{0, 300, 50}, "over the late route");
}

TEST_F(MapScrollAndPinchTest, VisibleFromTellsWhetherARendererLiesInTheCamerasView) {
    struct Row {
        Vector3 at;
        bool visible;
    };
    // The camera is at height 100, looks down and sees 10000 far. The rows stand for straight
    // below, a little aside, behind the camera, far to the side, and 20100 deep, beyond the far
    // plane.
    for (const Row row : {Row{{0, 0, 0}, true}, Row{{40, 0, 40}, true}, Row{{0, 200, 0}, false},
                          Row{{5000, 0, 0}, false}, Row{{0, -20000, 0}, false}}) {
        GameObject* object = NewObject("Marker");
        object->transform().setPosition(row.at);
        auto* renderer = object->Add<engine::MeshRenderer>();
        EXPECT_EQ(MapScrollAndPinch::IsVisibleFrom(*renderer, *camera), row.visible) << row.at;
    }
}

}  // namespace map_scroll_and_pinch_test
