#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class LineRenderer;
class Renderer;
struct Touch;
}  // namespace engine

namespace Jov {

// Moves the map camera over the map world with the fingers while one is on the map screen: one finger pans,
// so the ground under it stays under it, and two fingers pinch-zoom towards the first. It also flies the
// camera over a freshly found route so that both of its ends are in view. The ground plane is the one through
// this component's object, facing along its up direction.
class MapScrollAndPinch : public engine::Component {
public:
    static inline engine::Ref<MapScrollAndPinch> Instance;

    // Where a touched frame keeps the camera.
    static constexpr float kMinX = -3000, kMaxX = 3500;
    static constexpr float kMinY = 0.01f, kMaxY = 3000;
    static constexpr float kMinZ = -2000, kMaxZ = 2000;
    // A finger-distance ratio above this is a jump of the touch positions, not a pinch.
    static constexpr float kMaxPinchRatio = 10;
    static constexpr float kFlyOverSeconds = 1.5f;
    static constexpr float kFirstFlyOverSeconds = 2.5f;
    // The first fly-over starts from this overview.
    static constexpr engine::Vector3 kFirstOpeningPosition{0, 1000, 1000};
    // How long a route announced as found may take to show its points.
    static constexpr double kEmptyRouteWaitSeconds = 1;
    // The fly-over's height per unit of distance between the route's ends.
    static constexpr float kRouteHeightFactor = 3;
    static constexpr float kSpecialMissionRouteHeightFactor = 0.5f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

    // Whether a finger is on the map screen.
    void TouchMap(bool touched, engine::Vector2 position);
    // Both fly the camera over the next route found.
    void BetweenTargetsZoom();
    void ZoomOut() { BetweenTargetsZoom(); }

    // Whether the renderer's box meets the camera's view volume.
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);

    engine::Ref<engine::Camera> cameraWorld;
    // A two-finger twist also turns the camera.
    bool Rotate = false;
    engine::Plane Plane;
    // An extra pinch from four fixed screen points: val1 and val2 now, val3 and val4 before.
    bool CanZoom = false;
    engine::Vector2 val1, val2, val3, val4;
    bool touched = false;
    // The navigation's route line, taken by each fly-over.
    engine::Ref<engine::LineRenderer> lineRenderer;
    // The next fly-over is the first since the start (or since the tutorial asked for it again).
    bool firstOpening = true;
    // Set by the navigation once it has drawn a route; each fly-over clears it.
    bool foundNavigation = false;

    ENGINE_COPYABLE(engine::Component, Rotate, CanZoom, val1, val2, val3, val4, firstOpening);

private:
    engine::Routine BetweenTargetsRoutine();
    void ClampCamera();
    // Where the ray through the screen point meets the ground; false when it misses.
    bool PlanePosition(engine::Vector2 screen, engine::Vector3& point) const;
    // How far the ground under the finger moved this frame; zero when it did not move or a ray missed.
    engine::Vector3 PlanePositionDelta(const engine::Touch& touch) const;
    // Pinch from the screen points of two fingers now and before. False when the ratio is to be ignored, which
    // ends the frame's touch handling.
    bool Pinch(engine::Vector2 now0, engine::Vector2 now1, engine::Vector2 before0, engine::Vector2 before1);
    bool SpecialMissionPanelShown() const;

    EventHooks _hooks;
};

}  // namespace Jov
