/*
 * Runs a speed-trap catch as a chain of named timed calls. An event carrying a transform starts it
 * in PoliceCarViolationShow, which queues RenderCam and HideCamera; RenderCam in turn queues
 * WaitCam, which takes the photo and sends it out. The steps share `_catching`, the camera object
 * and the truck's constraints, and the truck is looked up again whenever it is needed. Disabling
 * the car cancels the queue and undoes the camera and the hold itself.
 */
#include "gameplay/PoliceCarViolation.h"

#include "core/events/groups/GamePlay.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/timed/TimedCalls.h"
#include "gameplay/TrafficLight.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using platform::camerarig::BlendStyle;

// Each name ties a CallLater to the method registered under it in OnCreated, so both sides must
// use the same constant.
constexpr const char* kRenderCam = "RenderCam";
constexpr const char* kWaitCam = "WaitCam";
constexpr const char* kHideCamera = "HideCamera";

VehicleController* CurrentTruck() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    return spawner && spawner->currentTruckPool ? spawner->currentTruckPool->RCC.get() : nullptr;
}

engine::Camera* MainCamera() {
    const CameraManager* cameras = CameraManager::Instance.get();
    return cameras ? cameras->mainCamera.get() : nullptr;
}

void SetDefaultBlend(float seconds) {
    engine::Camera* main = MainCamera();
    if (auto* brain = main ? main->gameObject().Get<platform::camerarig::CameraBrain>() : nullptr)
        brain->defaultBlend = {BlendStyle::EaseIn, seconds};
}

}  // namespace

void PoliceCarViolation::OnCreated() {
    engine::TimedCalls::Register<PoliceCarViolation>(kRenderCam, &PoliceCarViolation::RenderCam);
    engine::TimedCalls::Register<PoliceCarViolation>(kWaitCam, &PoliceCarViolation::WaitCam);
    engine::TimedCalls::Register<PoliceCarViolation>(kHideCamera, &PoliceCarViolation::HideCamera);
}

void PoliceCarViolation::OnEnabled() {
    _hooks.Add(Events::GamePlay::CheckPoliceCarViolation, {this, &PoliceCarViolation::PoliceCarViolationShow});
}

void PoliceCarViolation::OnDisabled() {
    _hooks.RemoveAll();
    // A car that is not in a catch leaves here, so disabling it never clears the truck's
    // constraints.
    if (!_catching) return;
    // The catch ends here: its later steps would only hold the truck again.
    engine::TimedCalls::CancelCalls(this);
    _catching = false;
    ShowCamera(false);
    SetTruckConstraints(engine::kFreezeNone);
}

engine::Rigidbody* PoliceCarViolation::TruckBody() {
    VehicleController* truck = CurrentTruck();
    return truck ? truck->rigid.get() : nullptr;
}

void PoliceCarViolation::SetTruckConstraints(int constraints) {
    if (engine::Rigidbody* body = TruckBody()) body->constraints = constraints;
}

void PoliceCarViolation::ShowCamera(bool shown) {
    if (!camera) return;
    // The object is activated before its virtual camera is enabled and deactivated after it is
    // disabled, so the switch happens on an active object.
    if (shown) camera->SetActive(true);
    if (auto* virtualCamera = camera->Get<platform::camerarig::VirtualCamera>()) virtualCamera->setEnabled(shown);
    if (!shown) camera->SetActive(false);
}

void PoliceCarViolation::PoliceCarViolationShow(engine::Transform* tr) {
    const VehicleController* truck = CurrentTruck();
    // The transform test picks out the one car the event is meant for. With the default 50 the
    // truck must go faster than 5; exactly 5 is not caught.
    if (tr != &transform() || !truck || !(truck->speed > violationMaxSpeed / 10) || !once) return;
    once = false;
    _catching = true;
    ShowCamera(true);
    SetDefaultBlend(kCatchBlendSeconds);
    SetTruckConstraints(engine::kFreezeAll);
    Events::GamePlay::HighSpeedViolation.Call();
    // WaitCam is queued by RenderCam, so its 0.4 s counts from 3 s and leaves 0.6 s before
    // HideCamera.
    engine::TimedCalls::CallLater(this, kRenderCam, kRenderCamSeconds);
    engine::TimedCalls::CallLater(this, kHideCamera, kHideCameraSeconds);
}

void PoliceCarViolation::RenderCam() {
    SetDefaultBlend(kShotBlendSeconds);
    engine::Log::Info("RedLight");
    if (VehicleController* truck = CurrentTruck(); truck && camera) {
        if (auto* virtualCamera = camera->Get<platform::camerarig::VirtualCamera>()) {
            virtualCamera->follow = &truck->transform();
            virtualCamera->lookAt = &truck->transform();
        }
    }
    // The body is looked up anew, so a truck swapped in since the catch is held too.
    SetTruckConstraints(engine::kFreezeAll);
    engine::TimedCalls::CallLater(this, kWaitCam, kWaitCamSeconds);
}

void PoliceCarViolation::WaitCam() {
    auto photo = std::make_unique<engine::RenderTexture>(TrafficLight::kPhotoWidth, TrafficLight::kPhotoHeight,
                                                         TrafficLight::kPhotoDepth, "SpeedTrapPhoto");
    if (engine::Camera* main = MainCamera()) {
        // The target is set for this single render and then cleared, so the main camera does not
        // go on drawing into the photo.
        main->targetTexture = photo.get();
        main->Render();
        main->targetTexture = nullptr;
    }
    if (_photo) _photo->Release();
    _photo = std::move(photo);
    // Listeners get a raw pointer while this car keeps ownership; the next photo replaces the
    // texture.
    Events::GamePlay::RedLightViolationPhoto.Call(_photo.get());
    Events::GamePlay::PoliceCarViolation.Call(&transform());
}

void PoliceCarViolation::HideCamera() {
    // Cleared so that a later OnDisabled finds no catch to undo.
    _catching = false;
    SetDefaultBlend(kShotBlendSeconds);
    ShowCamera(false);
    SetTruckConstraints(engine::kFreezeNone);
}

}  // namespace Jov
