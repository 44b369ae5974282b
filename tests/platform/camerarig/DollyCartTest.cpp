/*
 * Checks that a cart moves along a track by speed and time, and that a dolly camera finds its
 * place and view from the same track. The track is straight-sided and set away from the origin, so
 * a point left in local coordinates would be 100 m off. Positions count either waypoints or
 * metres, and the cart test runs both, with and without the loop.
 */
#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/RigFixture.h"
#include "platform/camerarig/VirtualCamera.h"

namespace platform::camerarig {
namespace {

using engine::Vector3;
using rig_testing::ExpectNear;

// A square track of 10 m sides whose object stands 100 m east, so its local waypoints read shifted in the world.
class DollyCartTest : public testing_support::EngineTest {
protected:
    DollyCartTest() {
        engine::GameObject* track = NewObject("Track");
        track->transform().setPosition({100, 0, 0});
        path = track->Add<Path>();
        path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        cart = NewObject("Cart")->Add<DollyCart>();
        cart->path = path;
        Step();  // started, so every later frame moves it
    }

    Path* path = nullptr;
    DollyCart* cart = nullptr;
};

// In 4 s a speed of 1.125 gives 4.5 waypoints; the loop has 4 sides, so 0.5 is left. In metres
// 11.25 gives 45, less the 40 m loop leaves 5. Without the loop the range ends at waypoint 3, and
// 25 m is two sides and half the third.
TEST_F(DollyCartTest, ACartRidesThePathAndStopsAtItsEndOrGoesRoundWhenLooped) {
    const struct {
        const char* name;
        bool looped;
        PositionUnits units;
        float speed;
        float position;  // after 4 s
        Vector3 point;   // local to the track
    } cases[] = {
        {"waypoints, stops at the last", false, PositionUnits::PathUnits, 1, 3, {0, 0, 10}},
        {"waypoints, round the loop", true, PositionUnits::PathUnits, 1.125f, 0.5f, {5, 0, 0}},
        {"metres, along the third side", false, PositionUnits::Distance, 6.25f, 25, {5, 0, 10}},
        {"metres, round the loop", true, PositionUnits::Distance, 11.25f, 5, {5, 0, 0}},
    };
    for (const auto& c : cases) {
        path->looped = c.looped;
        cart->positionUnits = c.units;
        cart->speed = c.speed;
        cart->position = 0;
        // 16 quarter seconds make exactly 4 s, with no rounding in the time.
        runtime().StepFrames(16, 0.25);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(cart->position, c.position, 1e-4f);
        ExpectNear(cart->transform().position(), Vector3{100, 0, 0} + c.point);
    }
}

TEST_F(DollyCartTest, ADollyCameraStandsOnItsPathAndLooksAtItsTarget) {
    auto* camera = NewObject("Dolly")->Add<VirtualCamera>();
    camera->body = CameraBody::TrackedDolly;
    camera->path = path;
    // Halfway between waypoints 1 and 2, local (10, 0, 5), which is (110, 0, 5) in the world.
    camera->pathPosition = 1.5f;
    camera->lookAt = &NewObject("Target")->transform();  // at the origin
    camera->cameraOffset = {0, 0, 1};
    const auto state = camera->State();
    const Vector3 onPath{110, 0, 5};
    const Vector3 towardsTarget = (-onPath).Normalized();
    ExpectNear(state.rotation * Vector3::forward(), towardsTarget);
    ExpectNear(state.position, onPath + towardsTarget);  // the offset moves it along its view
}

}  // namespace
}  // namespace platform::camerarig
