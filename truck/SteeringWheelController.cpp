/*
 * Turns drags on a wheel image into an angle and sends it on as a steering value. The pointer
 * handlers note where the pointer is and whether the wheel is held; OnAfterFrame then follows the
 * pointer or turns the wheel back, and calls SteerInput with the rounded result. Set-up waits for
 * the first such frame that has an image but no rect yet. Under another control type the frame
 * ends early and nothing is sent.
 */
#include "truck/SteeringWheelController.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "models/settings/ControlSettings.h"
#include "truck/VehicleController.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void SteeringWheelController::OnCreated() { steeringWheelTexture = Get<engine::Image>(); }

void SteeringWheelController::OnEnabled() {
    _hooks.Add(Events::UIGamePlay::ShowGamePlayPanel, {this, &SteeringWheelController::OnShowGamePlayPanel});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &SteeringWheelController::OnGameTruckSpawned});
}

void SteeringWheelController::OnDisabled() {
    _hooks.RemoveAll();
    // A wheel disabled while held may get no release event, so the held flag is cleared here.
    ResetInput();
}

void SteeringWheelController::ResetInput() {
    steeringWheelPressed = false;
    input = 0;
}

void SteeringWheelController::OnShowGamePlayPanel() {
    controlSettings = PlayFabManager::Instance ? PlayFabManager::Instance->pfSettings.controlSettings : nullptr;
}

void SteeringWheelController::OnGameTruckSpawned(TruckPool& truck) {
    currentTruckPool = truck;
    scp = truck.TruckProperties;
}

float SteeringWheelController::BearingOf(engine::Vector2 position) const {
    // The angle has no sign: a pointer straight right of the centre and one straight left both
    // give 90, which is why FollowPointer also looks at the side.
    return engine::Vector2::Angle(engine::Vector2{0, 1}, position - steeringWheelCenter);
}

// The wheel's centre is its pivot on the screen; the pointer entries go on the wheel's own trigger.
void SteeringWheelController::SetUp() {
    steeringWheelObject = &steeringWheelTexture->gameObject();
    steeringWheelRect = steeringWheelObject->Get<engine::RectTransform>();
    steeringWheelCanvasGroup = steeringWheelObject->Get<engine::PanelGroup>();
    // OnAfterFrame calls again while there is no rect. Leaving before the entries are added keeps
    // those repeated calls from adding them twice.
    if (!steeringWheelRect) return;
    const engine::Rect screen = steeringWheelRect->ScreenRect();
    const engine::Vector2 pivot = steeringWheelRect->pivot();
    // The pivot is a share of the rect: x 100, width 200 and pivot 0.5 put the centre at 200.
    steeringWheelCenter = engine::Vector2{screen.x + screen.width * pivot.x, screen.y + screen.height * pivot.y};

    eventTrigger = steeringWheelObject->Get<engine::EventTrigger>();
    if (!eventTrigger) eventTrigger = steeringWheelObject->Add<engine::EventTrigger>();
    using Kind = engine::EventTrigger::Kind;
    eventTrigger->AddEntry(Kind::PointerDown, {this, &SteeringWheelController::OnPointerDown});
    eventTrigger->AddEntry(Kind::Drag, {this, &SteeringWheelController::OnDrag});
    eventTrigger->AddEntry(Kind::EndDrag, {this, &SteeringWheelController::OnRelease});
    // A tap without a drag ends with no end of drag: without this the wheel would stay held and keep steering.
    eventTrigger->AddEntry(Kind::PointerUp, {this, &SteeringWheelController::OnRelease});
}

void SteeringWheelController::OnAfterFrame() {
    // Without settings the wheel works as if steering were the chosen type.
    if (controlSettings && controlSettings->ControlType != M::ControlType::Steering) return;
    if (!steeringWheelRect && steeringWheelTexture) SetUp();
    if (steeringWheelObject && !steeringWheelObject->activeSelf()) steeringWheelObject->SetActive(true);

    if (steeringWheelPressed)
        FollowPointer();
    else
        TurnBack();

    // At a limit of 270, an angle of 100 is 37.04 percent, rounded to 37 and sent as 0.37. The
    // limit is the divisor, so it must not be zero.
    input = engine::Mathf::RoundHalfEven(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) / 100;
    Events::UIGamePlay::SteerInput.Call(input);
}

// A fixed step each frame, not scaled by time.
void SteeringWheelController::TurnBack() {
    const VehicleController* car = currentTruckPool.RCC.get();
    // The negated comparison also leaves the wheel alone when the speed is not a number.
    if (!car || !(car->speed > kReturnAboveSpeed)) return;
    steeringWheelAngle = engine::Mathf::MoveTowards(steeringWheelAngle, 0, kReturnDegreesPerFrame);
    ShowAngle();
}

// Right of the centre a growing bearing turns the wheel right, left of it left.
void SteeringWheelController::FollowPointer() {
    steeringWheelNewAngle = BearingOf(steeringWheelTouchPos);
    if (engine::Vector2::Distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
        const float diff = steeringWheelNewAngle - steeringWheelTempAngle;
        // On the right, going from bearing 80 to 100 adds 20. On the left, going from 100 to 80
        // gives a diff of -20, which is negated and adds 20 as well: both are clockwise.
        steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? diff : -diff;
    }
    steeringWheelAngle =
        engine::Mathf::Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    // Updated even inside the dead zone and at the limit, so the wheel does not jump when the
    // pointer leaves the zone, and it answers at once when the drag reverses.
    steeringWheelTempAngle = steeringWheelNewAngle;
    ShowAngle();
}

void SteeringWheelController::ShowAngle() {
    if (steeringWheelRect) steeringWheelRect->transform().setEulerAngles(engine::Vector3{0, 0, -steeringWheelAngle});
}

void SteeringWheelController::OnPointerDown(engine::PointerData& data) {
    data.used = true;
    steeringWheelPressed = true;
    steeringWheelTouchPos = data.position;
    // The press itself is the reference for the first difference, so touching the wheel anywhere
    // does not turn it.
    steeringWheelTempAngle = BearingOf(data.position);
}

void SteeringWheelController::OnDrag(engine::PointerData& data) {
    data.used = true;
    steeringWheelTouchPos = data.position;
}

void SteeringWheelController::OnRelease(engine::PointerData&) { steeringWheelPressed = false; }

}  // namespace Jov
