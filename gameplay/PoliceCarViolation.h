#pragma once

#include <memory>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/resources/RenderTexture.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Jov {

// A parked speed-trap car. A truck reported passing it faster than `violationMaxSpeed` / 10 km/h (the content
// sets the limit with that tenth in mind) is caught once in the car's lifetime: the police camera takes over,
// the truck is held, `HighSpeedViolation` goes out at once, the photo and `PoliceCarViolation` at 3.4 s, and
// the truck is let go at 4 s. The steps are named timed calls on game time, so a pause holds them.
//
// Guarantees: a catch cut short (the car disabled or destroyed first) lets the truck go at once, so it is
// never left held; the car keeps only its last photo.
class PoliceCarViolation : public engine::Component {
public:
    static constexpr double kRenderCamSeconds = 3;
    static constexpr double kWaitCamSeconds = 0.4;
    static constexpr double kHideCameraSeconds = 4;
    static constexpr float kCatchBlendSeconds = 2;
    static constexpr float kShotBlendSeconds = 0.3f;

    float violationMaxSpeed = 50;
    // Holds the virtual camera that films the truck.
    engine::Ref<engine::GameObject> camera;
    bool once = true;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void PoliceCarViolationShow(engine::Transform* tr);
    void RenderCam();
    void WaitCam();
    void HideCamera();

    engine::RenderTexture* renderTextureTmp() const { return _photo.get(); }
    // Between the catch and its 4 s step.
    bool catching() const { return _catching; }

    ENGINE_COPYABLE(engine::Component, violationMaxSpeed, camera, once);

private:
    void ShowCamera(bool shown);
    static engine::Rigidbody* TruckBody();
    static void SetTruckConstraints(int constraints);

    EventHooks _hooks;
    std::unique_ptr<engine::RenderTexture> _photo;
    bool _catching = false;
};

}  // namespace Jov
