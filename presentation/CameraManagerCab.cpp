// The cab camera of CameraManager: the driver's view in driving mode Inside and the cab view of the
// customisation screens. The main camera hangs from two pivots inside the cab, one turned by the player's drag
// and one swaying with the steering.
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/tween/Tween.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "presentation/CameraManager.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/PanelActivator.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

using engine::Mathf;

namespace {

// Time for the drag pivot to turn back to its starting view when the cab camera is set up.
constexpr float kLookAheadSeconds = 0.2f;
// Local Euler angles in degrees, so the resting view is a yaw of 1 with no pitch or roll.
const engine::Vector3 kLookAhead{0, 1, 0};
// Waits in seconds of game time, run one after the other: the second ends 0.3 + 1.1 = 1.4 s after
// the start, not at 1.1 s.
constexpr double kRightCameraWaits[] = {0.3, 1.1};

// Reads the truck from the spawner, not from this manager's own truckPool. The pointer is
// borrowed, and null means there is no spawner or no current truck.
TruckProperties* SpawnerTruckProperties() {
    if (!SpawnManager::Instance || !SpawnManager::Instance->currentTruckPool) return nullptr;
    return SpawnManager::Instance->currentTruckPool->TruckProperties.get();
}

void SetMirrorCameraActive(const engine::Ref<engine::Camera>& camera, bool active) {
    if (camera) camera->gameObject().SetActive(active);
}

}  // namespace

// Dims the outside effects first, then takes the main camera from the brain and hangs it in the
// cab. A truck without an inside camera transform, or one whose transform has no parent, still
// gets the effects and the mirror shutdown, but the main camera keeps its place.
void CameraManager::SetInteriorCamera() {
    if (hbao && hbao->enabled()) hbao->ApplyPreset("MainCameraHBAOInterior");
    if (LiveSceneType() == JovSceneType::GameScene && UIManagerGamePlay::Instance &&
        UIManagerGamePlay::Instance->windowButtonsParent)
        UIManagerGamePlay::Instance->windowButtonsParent->SetActive(true);
    // A global quality setting, so it outlasts the cab view until an activation outside the menu
    // puts defaultShadowDistance back.
    engine::QualitySettings::Current().shadowDistance = kCabShadowDistance;

    TruckProperties* properties = CurrentTruckProperties();
    if (properties) {
        if (properties->shadowProxyMesh) properties->shadowProxyMesh->SetActive(false);
        if (properties->truckGoingAudioSource) properties->truckGoingAudioSource->SetActive(false);
        if (properties->lightInterior) properties->lightInterior->gameObject().SetActive(true);
    }
    SetWeatherVolume(kWeatherVolumeInCab);
    // The brain drives the main camera too, so it has to be off before the camera is posed by hand
    // below.
    SetBrainEnabled(false);

    engine::Transform* eye = properties ? properties->insideCameraTransform.get() : nullptr;
    engine::Transform* cab = eye ? eye->parent() : nullptr;
    if (eye && cab) {
        cab->gameObject().SetActive(true);
        eye->gameObject().SetActive(true);
        // The pivots are kept between visits to the cab, so a later call finds them as the last
        // drag and sway left them.
        if (!lookAroundParent) {
            engine::GameObject* lookAround = engine::GameObject::Create(kLookAroundParentName, &cab->gameObject());
            // Nested inside the drag pivot, so the sway adds to the direction the player looks in
            // instead of replacing it.
            engine::GameObject* steerMove = engine::GameObject::Create(kSteerMoveParentName, lookAround);
            for (engine::GameObject* pivot : {lookAround, steerMove}) {
                pivot->transform().setLocalPosition(engine::Vector3::zero());
                pivot->transform().setLocalRotation(engine::Quaternion::identity());
            }
            lookAroundParent = lookAround;
            steerMoveParent = steerMove;
        }
        engine::Tween::RotateLocal(&lookAroundParent->transform(), kLookAhead, kLookAheadSeconds);
        if (mainCamera && steerMoveParent) {
            engine::Transform& camera = mainCamera->transform();
            camera.SetParent(&steerMoveParent->transform());
            // Cleared after the parent change, so the camera sits exactly on the pivot wherever it
            // was before.
            camera.setLocalPosition(engine::Vector3::zero());
            camera.setLocalRotation(engine::Quaternion::identity());
            mainCamera->fieldOfView = kCabFieldOfView;
        }
    }
    DisableRightMirrorCamera();
    StartRoutine(DisableRightCamera());
}

void CameraManager::DisableRightMirrorCamera() const {
    if (TruckProperties* properties = SpawnerTruckProperties()) SetMirrorCameraActive(properties->rightCamera, false);
}

// Switches the camera off at the start and again after each wait, which catches one turned on in
// between. Overlapping runs do no harm, since each only switches off.
engine::Routine CameraManager::DisableRightCamera() {
    DisableRightMirrorCamera();
    for (double wait : kRightCameraWaits) {
        co_await engine::Wait::GameSeconds(wait);
        DisableRightMirrorCamera();
    }
}

void CameraManager::CabMotion() {
    if (!mainCamera) return;
    const VehicleController* controller = truckPool ? truckPool->RCC.get() : nullptr;
    engine::Transform& camera = mainCamera->transform();
    // Moves 2% of the remaining way each call: at full steering (1) the target is 12 degrees, and
    // from 0 the yaw goes to 0.24, then 0.4752. Without a controller the target is 0, so the view
    // eases back to the middle.
    f = Mathf::Lerp(f, (controller ? controller->_steerInput : 0) * kSteerYawDegrees, kSteerSmoothing);
    camera.setLocalRotation(engine::Quaternion::Euler(0, f, 0));
    if (engine::Transform* parent = camera.parent())
        parent->setLocalRotation(engine::Quaternion::Lerp(parent->localRotation(), camera.localRotation(),
                                                          static_cast<float>(engine::Time::frameDelta()) / 100));
    f2 = Mathf::Lerp(f2, controller ? controller->acceleration : 0, kAccelerationSmoothing);
    // Set from the smoothed value, not added to the last position, so the lean cannot drift. A
    // steady acceleration of 1 settles at z = -0.25.
    camera.setLocalPosition({0, 0, kAccelerationLean * f2});
    EnableDisableMirrorCameras();
    if (const std::optional<float> increment = PinchIncrement()) ZoomFPS(*increment);
}

// Adds the drag to the pivot's present angles, so successive drags build up. An axis at or below
// the threshold keeps its angle: with 0.2, a drag of (0.5, 0.1) turns the yaw by 0.5 and leaves
// the pitch. Roll is set to 0 each time.
void CameraManager::LookAround(engine::Vector2 v, float threshold, float seconds) {
    if (lookAroundParent) {
        engine::Transform& pivot = lookAroundParent->transform();
        const engine::Vector3 euler = pivot.localEulerAngles();
        const bool sideways = Mathf::Abs(v.x) > threshold;
        const bool upDown = Mathf::Abs(v.y) > threshold;
        if (sideways)
            engine::Tween::RotateLocal(&pivot, {upDown ? euler.x - v.y : euler.x, euler.y + v.x, 0}, seconds);
        else if (upDown)
            engine::Tween::RotateLocal(&pivot, {euler.x - v.y, euler.y, 0}, seconds);
    }
    if (ActiveCameraTypeGame() == JovCameraTypeGame::Inside) EnableDisableMirrorCameras();
}

void CameraManager::InteriorCameraRotated(engine::Vector2 rotation) {
    LookAround(rotation, kLookAroundThreshold, kLookAroundSeconds);
}

void CameraManager::CustomizeInteriorCameraRotated(engine::Vector2 rotation) {
    LookAround(rotation, kCustomizeLookAroundThreshold, kCustomizeLookAroundSeconds);
}

// Only ever opens the right-mirror view, and only while the cab is active and the toggle's status
// is 1; closing is left to HideRightMirrorPanel.
void CameraManager::EnableDisableMirrorCameras() {
    const TruckProperties* properties = CurrentTruckProperties();
    const engine::Transform* eye = properties ? properties->insideCameraTransform.get() : nullptr;
    const engine::Transform* cab = eye ? eye->parent() : nullptr;
    if (!cab || !cab->gameObject().activeInHierarchy()) return;
    const GamePlayPanel* hud = GamePlayPanel::Instance.get();
    if (!hud || !hud->rMirrorPanelButton) return;
    const auto* toggle = hud->rMirrorPanelButton->gameObject().Get<ButtonImageSelector>();
    if (toggle && toggle->currentStatus == 1) PanelActivator::ActivePanel(hud->rMirrorPanel);
}

void CameraManager::HideRightMirrorPanel(bool hideToggle) const {
    const GamePlayPanel* hud = GamePlayPanel::Instance.get();
    if (!hud) return;
    engine::GameObject* toggleObject = hud->rMirrorPanelButton ? &hud->rMirrorPanelButton->gameObject() : nullptr;
    // Exactly 1: a view still fading in or out counts as closed.
    const bool shown = hud->rMirrorPanel && hud->rMirrorPanel->opacity() == 1.f;
    if (shown && toggleObject) {
        // The status has to change along with the closing, because CabMotion would open the view
        // again through EnableDisableMirrorCameras while it stayed 1.
        if (auto* toggle = toggleObject->Get<ButtonImageSelector>()) toggle->ChangeStatus();
    }
    if (toggleObject && (shown || hideToggle)) toggleObject->SetActive(false);
    PanelActivator::DeActivePanel(hud->rMirrorPanel);
}

void CameraManager::InteriorCameraReset() {
    if (ActiveCameraTypeGame() == JovCameraTypeGame::Inside) {
        if (TruckProperties* properties = SpawnerTruckProperties()) {
            SetMirrorCameraActive(properties->rightCamera, false);
            SetMirrorCameraActive(properties->leftCamera, false);
        }
        if (LiveSceneType() == JovSceneType::GameScene) HideRightMirrorPanel(false);
    }
    ZoomFPSReset();
    StartRoutine(DisableRightCamera());
}

// Both inside cameras take the same step but are clamped separately. From 0.7, a step of 0.2 stops
// at 0.8.
void CameraManager::ZoomFPS(float increment) {
    CameraProperties* rig = CurrentRig();
    if (!rig) return;
    for (platform::camerarig::VirtualCamera* camera : {rig->_insideCamera.get(), rig->tr_insideCamera.get()})
        if (camera)
            camera->cameraOffset.z = Mathf::Clamp(camera->cameraOffset.z + increment, kInsideZoomMin, kInsideZoomMax);
}

void CameraManager::ZoomFPSReset() {
    CameraProperties* rig = CurrentRig();
    if (!rig) return;
    // Zero lies below the zoom range, so the first small step after a reset lands on 0.18.
    for (platform::camerarig::VirtualCamera* camera : {rig->_insideCamera.get(), rig->tr_insideCamera.get()})
        if (camera) camera->cameraOffset.z = 0;
}

}  // namespace Jov
