#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "models/Nullable.h"
#include "world/TruckPool.h"

namespace MAVO3::Server::Domain::Models {
struct ControlSettings;
}

namespace engine {
class EventTrigger;
class Image;
class PanelGroup;
class RectTransform;
struct PointerData;
}  // namespace engine

namespace Jov {

class TruckProperties;

// The on-screen steering wheel of the steering-wheel control type. A drag turns the wheel (up to its limit
// either way); let go, it turns back toward the centre while the truck moves. After every frame it tells the
// truck its position as a steering value of two decimals.
class SteeringWheelController : public engine::Component {
public:
    // The wheel turns back this many degrees a frame once released.
    static constexpr float kReturnDegreesPerFrame = 5.2f;
    // Below this speed (km/h) a released wheel stays where it was left.
    static constexpr float kReturnAboveSpeed = 1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;

    // Lets go of the wheel: no longer held, no steering value.
    void ResetInput();
    bool isSteeringWheelPressed() const { return steeringWheelPressed; }

    engine::Ref<engine::GameObject> steeringWheelObject;
    engine::Ref<engine::Image> steeringWheelTexture;
    float input = 0;
    // Degrees, positive to the right.
    float steeringWheelAngle = 0;
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;  // not used
    // Screen distance from the centre inside which a drag does not turn the wheel.
    float steeringWheelCenterDeadZoneRadius = 5;
    engine::Ref<engine::RectTransform> steeringWheelRect;
    engine::Ref<engine::PanelGroup> steeringWheelCanvasGroup;
    float steeringWheelTempAngle = 0;
    float steeringWheelNewAngle = 0;
    bool steeringWheelPressed = false;
    engine::Vector2 steeringWheelCenter;
    engine::Vector2 steeringWheelTouchPos;
    engine::Ref<engine::EventTrigger> eventTrigger;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;
    TruckPool currentTruckPool;
    float steeringWheelNormalRotation = 0;  // not used
    engine::Ref<TruckProperties> scp;

    ENGINE_COPYABLE(engine::Component, steeringWheelMaximumsteerAngle, steeringWheelResetPosSpeed,
                    steeringWheelCenterDeadZoneRadius, steeringWheelNormalRotation);

private:
    // The pointer's bearing from the wheel's centre: 0..180 degrees away from straight up.
    float BearingOf(engine::Vector2 position) const;
    void SetUp();
    void TurnBack();
    void FollowPointer();
    void ShowAngle();

    void OnShowGamePlayPanel();
    void OnGameTruckSpawned(TruckPool& truck);
    void OnPointerDown(engine::PointerData& data);
    void OnDrag(engine::PointerData& data);
    void OnRelease(engine::PointerData& data);

    EventHooks _hooks;
};

}  // namespace Jov
