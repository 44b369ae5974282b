/*
 * Turns touch input into movement of the map camera, and flies that camera over a route once one
 * is found. A bus event sets the touched flag; while it is set, each frame clamps the camera,
 * rebuilds the ground plane if a finger is down, then pans and pinches by casting screen points
 * onto that plane. The fly-over is a separate routine that waits on a flag set from outside and
 * takes the route's ends from the navigation's line.
 */
#include "ui/gameplay/MapScrollAndPinch.h"

#include <algorithm>

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/NavigationManager.h"
#include "presentation/CameraManager.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using engine::Vector2;
using engine::Vector3;

void MapScrollAndPinch::OnCreated() {
    Instance = this;
    if (CameraManager::Instance) cameraWorld = CameraManager::Instance->minimapWorldCamera;
    // Twisting starts switched off, whatever value the field held before.
    Rotate = false;
}

void MapScrollAndPinch::OnEnabled() {
    // Enabling twice listens once.
    if (_hooks.empty()) _hooks.Add(Events::UIMenu::TouchMap, {this, &MapScrollAndPinch::TouchMap});
}

void MapScrollAndPinch::OnDisabled() { _hooks.RemoveAll(); }

void MapScrollAndPinch::OnDestroyed() {
    OnDisabled();
    // A newer component may have taken the slot by now, and its registration must survive this
    // one's destruction.
    if (Instance.get() == this) Instance = nullptr;
}

void MapScrollAndPinch::TouchMap(bool isTouched, Vector2) { touched = isTouched; }

void MapScrollAndPinch::BetweenTargetsZoom() { StartRoutine(BetweenTargetsRoutine()); }

bool MapScrollAndPinch::IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(camera),
                                                   renderer.bounds());
}

// ---- touches ----

void MapScrollAndPinch::OnFrame() {
    if (!touched || !cameraWorld) return;
    // Clamping comes before the movement, so a pan or pinch that overshoots the limits is pulled
    // back on the next touched frame.
    ClampCamera();
    const int touchCount = engine::Input::touchCount();
    // The plane must be current before any ray is cast below; rebuilding it follows this object if
    // it moves or tilts.
    if (touchCount >= 1) Plane = engine::Plane(transform().up(), transform().position());

    if (touchCount >= 1) {
        const engine::Touch& finger = engine::Input::GetTouch(0);
        const Vector3 delta = PlanePositionDelta(finger);
        if (finger.phase == engine::TouchPhase::Moved) cameraWorld->transform().Translate(delta, engine::Space::World);
    }
    if (touchCount >= 2) {
        const engine::Touch& first = engine::Input::GetTouch(0);
        const engine::Touch& second = engine::Input::GetTouch(1);
        if (!Pinch(first.position, second.position, first.position - first.deltaPosition,
                   second.position - second.deltaPosition))
            return;
    }
    // The result is ignored here, and this runs on touched frames even when no finger is reported.
    if (CanZoom) Pinch(val1, val2, val3, val4);
}

void MapScrollAndPinch::ClampCamera() {
    engine::Transform& camera = cameraWorld->transform();
    const Vector3 at = camera.position();
    camera.setPosition(Vector3{std::clamp(at.x, kMinX, kMaxX), std::clamp(at.y, kMinY, kMaxY),
                               std::clamp(at.z, kMinZ, kMaxZ)});
}

bool MapScrollAndPinch::PlanePosition(Vector2 screen, Vector3& point) const {
    const engine::Ray ray = cameraWorld->ScreenPointToRay(Vector3{screen.x, screen.y, 0});
    float enter = 0;
    if (!Plane.Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

Vector3 MapScrollAndPinch::PlanePositionDelta(const engine::Touch& touch) const {
    if (touch.phase != engine::TouchPhase::Moved) return Vector3{};
    Vector3 before;
    Vector3 now;
    if (!PlanePosition(touch.position - touch.deltaPosition, before) || !PlanePosition(touch.position, now))
        return Vector3{};
    // Before minus now, because the camera moves against the finger: if the ground point goes from
    // x = 10 to x = 13, the camera shifts by -3 and x = 10 is under the finger again.
    return before - now;
}

bool MapScrollAndPinch::Pinch(Vector2 now0, Vector2 now1, Vector2 before0, Vector2 before1) {
    Vector3 p0, p1, q0, q1;
    // A finger whose ray misses the ground gives nothing to pinch with.
    if (!PlanePosition(now0, p0) || !PlanePosition(now1, p1) || !PlanePosition(before0, q0) ||
        !PlanePosition(before1, q1))
        return true;
    const float before = Vector3::Distance(q0, q1);
    // Fingers that were on one point give no ratio at all: ignored like a jump.
    if (before <= 0) return false;
    const float ratio = Vector3::Distance(p0, p1) / before;
    // A zero ratio would divide by zero below.
    if (ratio == 0 || ratio > kMaxPinchRatio) return false;
    engine::Transform& camera = cameraWorld->transform();
    // Scales the camera's offset from the first finger's ground point: fingers spread from 100 to
    // 200 units apart give a ratio of 2, which halves the camera's distance to that point.
    camera.setPosition(p0 + (camera.position() - p0) / ratio);
    // The angle runs from the current finger line back to the earlier one, so the camera turns
    // opposite to the twist and the ground appears to follow the fingers.
    if (Rotate && q1 != p1)
        camera.RotateAround(p0, Plane.normal, Vector3::SignedAngle(p1 - p0, q1 - q0, Plane.normal));
    return true;
}

// ---- route fly-over ----

bool MapScrollAndPinch::SpecialMissionPanelShown() const {
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    return menu && menu->specialMissionPanel && menu->specialMissionPanel->activeInHierarchy();
}

engine::Routine MapScrollAndPinch::BetweenTargetsRoutine() {
    // The request may come before the route exists; a flag that is already set lets the routine go
    // straight on.
    co_await engine::Wait::Until([this] { return foundNavigation; });
    float duration = kFlyOverSeconds;
    if (firstOpening) {
        duration = kFirstFlyOverSeconds;
        if (cameraWorld) cameraWorld->transform().setPosition(kFirstOpeningPosition);
        firstOpening = false;
    }
    lineRenderer = NavigationManager::Instance ? NavigationManager::Instance->lineRenderer
                                               : engine::Ref<engine::LineRenderer>{};
    // Evaluated again after the wait, since points may have been added or the line may have gone
    // meanwhile.
    const auto routeEmpty = [this] { return !lineRenderer || lineRenderer->positionCount() == 0; };
    if (routeEmpty()) {
        co_await engine::Wait::GameSeconds(kEmptyRouteWaitSeconds);
        if (routeEmpty()) co_return;
    }
    const Vector3 start = lineRenderer->GetPosition(0);
    const Vector3 end = lineRenderer->GetPosition(lineRenderer->positionCount() - 1);
    const float k = SpecialMissionPanelShown() ? kSpecialMissionRouteHeightFactor : kRouteHeightFactor;
    // Sits above the midpoint at a height proportional to the route's length: ends 200 units apart
    // give a height of 600, or 100 with the special mission panel shown.
    const Vector3 over{(start.x + end.x) * 0.5f, Vector3::Distance(start, end) * k, (start.z + end.z) * 0.5f};
    if (cameraWorld) engine::Tween::Move(&cameraWorld->transform(), over, duration);
    // Cleared as soon as the tween has been started, not when it ends, so the next fly-over waits
    // for a newly announced route.
    foundNavigation = false;
}

}  // namespace Jov
