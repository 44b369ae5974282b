// The menu, showroom and customisation cameras of CameraManager: the cinematic tour around the first menu
// truck, the free-look view of the garage and its customisation offsets, the cab view for accessories and
// interiors, and the showroom's interior camera.
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraRigSteps.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/TruckPool.h"

namespace Jov {

using platform::camerarig::BlendStyle;
using platform::camerarig::FreeLookCamera;

namespace {

// Switches the menu and garage views of a truck's camera rig. A mode change runs in a fixed order:
// the current cameras go off while the pool still holds the old type, the new type is written, the
// others are hidden, and the new type's cameras go on. Garage categories don't change the mode by
// themselves; they tween the free-look offset through a helper transform. The showroom interior
// stands apart from the rig: it uses a camera made from a template and turns the main camera off
// meanwhile.
constexpr float kCameraAngleWaitSeconds = 0.01f;

// Where the free-look camera sits for each customisation category.
engine::Vector3 OffsetOf(CameraManager::CompanySubPanel panel) {
    using Panel = CameraManager::CompanySubPanel;
    // Every category has z 0, which matters to ZoomFree. ACCESSORY and INTERIOR keep the sideways
    // 2.1 of EMPTY but not its -1.2 in height; categories not named here share the default.
    switch (panel) {
        case Panel::EMPTY: return {2.1f, -1.2f, 0};
        case Panel::WINDOW: return {0, -1.2f, 0};
        case Panel::ACCESSORY:
        case Panel::INTERIOR: return {2.1f, 0, 0};
        default: return {0.5f, -1.2f, 0};
    }
}

// Carries over the orbit angles alone; the camera offset is left to CameraOffsetAnimation.
void CopyAxes(FreeLookCamera& to, const FreeLookCamera& from) {
    to.yAxis.value = from.yAxis.value;
    to.xAxis.value = from.xAxis.value;
}

}  // namespace

void CameraManager::InstantiateCamera(const std::shared_ptr<TruckPool>& tp) {
    // The cut is set before any camera is activated, so the tour appears at once instead of
    // blending in from the earlier view.
    if (platform::camerarig::CameraBrain* brain = Brain()) brain->defaultBlend = {BlendStyle::Cut, 0};
    truckPool = tp;
    // The mode changes only when a rig was made; the fades, the quality step and the angle routine
    // below run either way.
    if (InstantiateTruckCamera(tp)) {
        DeactivateCurrentCameraProperties();
        currentCameraPool->jovCameraType = JovCameraType::CinematicMenu;
        HideOtherCamera();
        ActivateCurrentCameraProperties(camera_rig::kManagerName);
    }
    PanelActivator::DeActivePanelWithFadeNonBlock(FadePanel, kMenuFadeSeconds, 0);
    SetQuality();
    StartRoutine(SetCameraAngle(tp));
    FadeOutGameStartCover(kMenuFadeSeconds);
    // Only a cover at exactly full opacity is closed here. One that is part way through a fade,
    // say at 0.6, is left to that fade.
    if (loadingPanel)
        if (const engine::PanelGroup* group = loadingPanel->Get<engine::PanelGroup>(); group && group->opacity() == 1)
            StartRoutine(LoadingClose());
}

// The record is taken by value because the routine outlives its caller's reference; the shared
// pointer keeps it alive across the wait. Rig and truck are looked up after the wait, since either
// may have changed by then.
engine::Routine CameraManager::SetCameraAngle(std::shared_ptr<TruckPool> tp) {
    co_await engine::Wait::GameSeconds(kCameraAngleWaitSeconds);
    CameraProperties* rig = CurrentRig();
    if (!rig || !rig->_blendListCamera || !tp || !tp->RCC) co_return;
    // Only the heading is taken, so the tour stays level on uneven ground: a truck at (5, 90, 2)
    // degrees gives the blend list (0, 90, 0).
    const float yaw = tp->RCC->transform().eulerAngles().y;
    rig->_blendListCamera->transform().setRotation(engine::Quaternion::Euler(0, yaw, 0));
}

// The wait lasts as long as the fade, so the panel is switched off when it is already clear. A
// panel without a group just stays up for that time and then goes.
engine::Routine CameraManager::LoadingClose() {
    engine::Ref<engine::PanelGroup> group = loadingPanel ? loadingPanel->Get<engine::PanelGroup>() : nullptr;
    if (group)
        engine::Tween::Fade(
            group.get(), [group] { return group ? group->opacity() : 0.f; },
            [group](float opacity) {
                // The tween can outlast the panel, so its callbacks hold a reference and test it
                // on each step.
                if (group) group->setOpacity(opacity);
            },
            0.f, kMenuFadeSeconds);
    co_await engine::Wait::GameSeconds(kMenuFadeSeconds);
    if (loadingPanel) loadingPanel->SetActive(false);
    if (UIManagerMenu::Instance && UIManagerMenu::Instance->companyRootPanel)
        UIManagerMenu::Instance->companyRootPanel->SetActive(false);
}

// Keeps the player's viewpoint when the garage truck changes: the old rig's axes go to the new one
// before the new camera is activated, so the first picture already has the right angle.
void CameraManager::MyTrucksTruckSpawned(TruckPool& tp) {
    truckPool = camera_rig::SharedTruck(tp);
    const bool made = InstantiateTruckCamera(truckPool);
    CameraProperties* rig = CurrentRig();
    if (rig && rig->_freeLookCamera) rig->_freeLookCamera->bindingMode = platform::camerarig::BindingMode::WorldSpace;
    const CameraProperties* previous = lastCameraPool ? lastCameraPool->cameraProperties.get() : nullptr;
    if (made) {
        DeactivateCurrentCameraProperties();
        currentCameraPool->jovCameraType = JovCameraType::Free;
        // The new truck is seen from where the player left the last one.
        if (rig && rig->_freeLookCamera && previous && previous->_freeLookCamera)
            CopyAxes(*rig->_freeLookCamera, *previous->_freeLookCamera);
        HideOtherCamera();
        ActivateCurrentCameraProperties(camera_rig::kManagerName);
    }
    // The old rig returns to the starting angles only after its axes were copied; done earlier,
    // the new truck would get the starting view instead of the player's.
    if (previous && previous->_freeLookCamera) {
        previous->_freeLookCamera->yAxis.value = firstFreeLookPosition.y;
        previous->_freeLookCamera->xAxis.value = firstFreeLookPosition.x;
    }
    companySubPanel = CompanySubPanel::EMPTY;
    const engine::Vector3 offset = OffsetOf(CompanySubPanel::EMPTY);
    CameraOffsetAnimation(offset.x, offset.y, offset.z);
    PanelActivator::DeActivePanelWithFade(FadePanel, kMenuFadeSeconds, kMenuFadeSeconds);
    SetQuality();
}

// The preview goes into tempTruckPool and leaves truckPool alone, so the garage truck stays on
// record while another is being tried.
void CameraManager::MyTrucksTruckCustomizeSpawned(TruckPool& tp) {
    tempTruckPool = camera_rig::SharedTruck(tp);
    // One wait per preview: the one for an earlier preview would otherwise wait on for ever.
    if (_waitForCustomizeTruck) StopRoutine(_waitForCustomizeTruck);
    _waitForCustomizeTruck = StartRoutine(WaitForCustomizeTruck());
}

// The preview can be announced before its vehicle controller exists, so this looks again each
// frame. No rig is made for it: the current free-look camera is aimed at the preview instead.
engine::Routine CameraManager::WaitForCustomizeTruck() {
    while (!tempTruckPool || !tempTruckPool->RCC) co_await engine::Wait::NextFrame();
    CameraProperties* rig = CurrentRig();
    if (!rig || !rig->_freeLookCamera) co_return;
    engine::Transform* preview = &tempTruckPool->RCC->transform();
    FreeLookCamera& freeLook = *rig->_freeLookCamera;
    camera_rig::Bind(&freeLook, preview, preview);
    // Each orbit rig has a look-at target of its own, so binding the camera as a whole is followed
    // by setting them one by one.
    for (auto& orbitRig : freeLook.rigs) orbitRig.lookAt = preview;
}

// currentCameraPool must be set before this is called. The blend list is moved to the truck as
// well, although Free is the mode being switched on.
void CameraManager::SetCustomizationCamera() {
    DeactivateCurrentCameraProperties();
    CameraProperties* rig = CurrentRig();
    if (rig && rig->_blendListCamera && cameraTruck && cameraTruck->truckObject)
        rig->_blendListCamera->transform().setPosition(cameraTruck->truckObject->transform().position());
    currentCameraPool->jovCameraType = JovCameraType::Free;
    HideOtherCamera();
    ActivateCurrentCameraProperties(camera_rig::kManagerName);
    isCustomize = true;
}

// Binds before activating, so the cab view is already at the truck's inside transform when it
// shows. Without truck properties the binding is skipped and the mode still changes.
void CameraManager::SetAccessoriesCamera() {
    DeactivateCurrentCameraProperties();
    CameraProperties* rig = CurrentRig();
    const TruckProperties* properties = cameraTruck ? cameraTruck->truckProperties.get() : nullptr;
    if (rig && properties)
        camera_rig::Bind(rig->_insideCamera.get(), properties->insideCameraTransform.get(),
                         properties->insideCameraTransform.get());
    currentCameraPool->jovCameraType = JovCameraType::Inside;
    HideOtherCamera();
    ActivateCurrentCameraProperties(camera_rig::kManagerName);
}

void CameraManager::CustomizeSubPanelChange(CompanySubPanel csp) {
    companySubPanel = csp;
    const engine::Vector3 offset = OffsetOf(csp);
    CameraOffsetAnimation(offset.x, offset.y, offset.z);
    // The offset above acts on the free-look camera; these two categories also set the lens of the
    // inside camera. Others leave that lens as it is.
    if (csp != CompanySubPanel::ACCESSORY && csp != CompanySubPanel::INTERIOR) return;
    if (CameraProperties* rig = CurrentRig(); rig && rig->_insideCamera)
        rig->_insideCamera->lens.fieldOfView = kCustomizeInsideFieldOfView;
}

// The tween moves tweenTransform, not the camera, and animateNow marks the time its position is to
// be used as the offset. It starts from the present offset so the view doesn't jump: from EMPTY to
// WINDOW, x runs from 2.1 to 0 while y stays at -1.2.
void CameraManager::CameraOffsetAnimation(float x, float y, float z) {
    const CameraProperties* rig = CurrentRig();
    if (!tweenTransform || !rig || !rig->_freeLookCamera) return;
    // A category picked before the last tween ended takes over from where the view is: the earlier tween
    // would otherwise end first and stop the view short of the new offset.
    engine::Tween::Kill(tweenTransform.get());
    animateNow = true;
    tweenTransform->setPosition(rig->_freeLookCamera->cameraOffset);
    engine::Ref<CameraManager> self(this);
    engine::Tween::Move(tweenTransform.get(), {x, y, z}, kOffsetTweenSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            // The manager may be gone when the tween ends, and the truck may have changed, so the
            // rig is looked up again rather than captured.
            if (!self) return;
            // The tween's last step comes after this frame's copy: the view takes the offset it ended at.
            if (CameraProperties* view = self->CurrentRig(); view && view->_freeLookCamera && self->tweenTransform)
                view->_freeLookCamera->cameraOffset = self->tweenTransform->position();
            self->animateNow = false;
        });
}

// The sum is clamped and stored, so pushing on at a limit builds up nothing that must be undone
// later. Choosing a category tweens z back to 0 and so drops the zoom.
void CameraManager::ZoomFree(float increment) {
    CameraProperties* rig = CurrentRig();
    if (!rig || !rig->_freeLookCamera) return;
    float& z = rig->_freeLookCamera->cameraOffset.z;
    z = engine::Mathf::Clamp(z + increment, kFreeZoomMin, kFreeZoomMax);
}

void CameraManager::ShowShowroomTruckInterior() {
    const TruckProperties* properties = engine::World::FindFirst<TruckProperties>();
    if (!properties || !properties->insideCameraTransform) return;
    // A second interior view replaces the first instead of leaving it drawing behind.
    if (interiorCamera) engine::World::Destroy(interiorCamera.get());
    const engine::Transform& eye = *properties->insideCameraTransform;
    interiorCamera = engine::BuiltIn::Instantiate(engine::BuiltIn::Load<engine::Template>(kShowroomInteriorCameraPath),
                                                  eye.position(), eye.rotation());
    if (!interiorCamera) engine::Log::Warning(std::string("No template ") + kShowroomInteriorCameraPath);
    // Turned off while the interior camera is up, so that the two don't both draw.
    if (mainCamera) mainCamera->setEnabled(false);
}

// Can be called with no interior view open. Clearing the reference keeps a later call from
// destroying the same camera again.
void CameraManager::ShowShowroomTruckExterior() {
    if (mainCamera) mainCamera->setEnabled(true);
    if (interiorCamera) engine::World::Destroy(interiorCamera.get());
    interiorCamera = nullptr;
}

void CameraManager::SetActiveBlendMode(bool value) {
    // The duration is written for both styles; value only picks between easing and cutting.
    if (platform::camerarig::CameraBrain* brain = Brain())
        brain->defaultBlend = {value ? BlendStyle::EaseInOut : BlendStyle::Cut, kAvatarBlendSeconds};
}

// True switches the current mode's cameras off, false brings them back; the type in the pool is
// not touched, so the same mode returns.
void CameraManager::ActivateOrbitForMenu(bool deactive) {
    menuOrbitActive = deactive;
    if (deactive)
        DeactivateCurrentCameraProperties();
    else
        ActivateCurrentCameraProperties(camera_rig::kManagerName);
}

void CameraManager::EnableAvatarCamera(bool value) {
    // CameraOf gives no camera for the avatar, so it is switched directly here.
    if (CameraProperties* rig = CurrentRig()) camera_rig::SetCameraEnabled(rig->_avatarCamera.get(), value);
    ActivateCurrentCameraProperties(camera_rig::kManagerName);
}

}  // namespace Jov
