/*
 * Carries input events to the vehicle controller on the same object, mostly as plain writes to its
 * input fields. The handlers are hooked while the component is enabled and are dropped together
 * when it is disabled. Pedals and steering are written as their events arrive, while the handbrake
 * press only flips a latch that the frame step writes out. Tilt steering drives itself: the
 * physics step raises the tilt event and the handler here answers it. The settings record taken at
 * start decides the control type, so tilt and sensitivity do nothing without it.
 */
#include "truck/CarInputListener.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "models/settings/ControlSettings.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;

namespace {

M::Shared<M::ControlSettings> BackendControlSettings() {
    // Null when there is no backend manager, so callers test the record before they read it.
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfSettings.controlSettings : nullptr;
}

}  // namespace

// The lookup may find nothing, so the handlers that touch the controller test it first.
void CarInputListener::OnCreated() { rccCarControllerV3 = Get<VehicleController>(); }

void CarInputListener::OnStarted() {
    // Taken before the update below, which returns early while this record is null.
    controlSettings = BackendControlSettings();
    UpdateDisplaySettings();
}

void CarInputListener::OnEnabled() {
    _hooks.Add(UI::GasDown, {this, &CarInputListener::GasDown});
    _hooks.Add(UI::GasUp, {this, &CarInputListener::GasUp});
    _hooks.Add(UI::BrakeDown, {this, &CarInputListener::BrakeDown});
    _hooks.Add(UI::BrakeUp, {this, &CarInputListener::BrakeUp});
    _hooks.Add(UI::HandBrakeDown, {this, &CarInputListener::HandBrakeDown});
    _hooks.Add(UI::HandBrakeUp, {this, &CarInputListener::HandBrakeUp});
    _hooks.Add(UI::LeftRightInputDown, {this, &CarInputListener::LeftRightInputDown});
    _hooks.Add(UI::LeftRightInputUp, {this, &CarInputListener::LeftRightInputUp});
    _hooks.Add(UI::SteerInput, {this, &CarInputListener::SteerInput});
    _hooks.Add(UI::TiltInput, {this, &CarInputListener::TiltInput});
    _hooks.Add(UI::GearUpDown, {this, &CarInputListener::GearUpDown});
    _hooks.Add(UI::CruiseEnabled, {this, &CarInputListener::CruiseEnabled});
    _hooks.Add(UI::StartEngine, {this, &CarInputListener::StartEngine});
    _hooks.Add(UI::StopEngine, {this, &CarInputListener::StopEngine});
    _hooks.Add(UI::Repair, {this, &CarInputListener::Repair});
    _hooks.Add(UI::UpdateDisplaySettings, {this, &CarInputListener::UpdateDisplaySettings});
    _hooks.Add(Events::GamePlay::OnUpdateFuel, {this, &CarInputListener::OnUpdateFuel});
}

// The latch is written every frame, so a latched handbrake holds whatever else wrote the input.
void CarInputListener::OnFrame() {
    // An open latch writes 0 each frame as well, so a handbrake value set elsewhere lasts only
    // until the next frame.
    if (rccCarControllerV3) rccCarControllerV3->handbrakeInput = handBrakeDownBool ? kLatchedHandbrake : 0.0f;
}

void CarInputListener::OnPhysicsStep() {
    // Goes out as an event, so other subscribers hear it too; the handler here ignores the 1.
    if (controlSettings && controlSettings->ControlType == M::ControlType::Tilt) UI::TiltInput.Call(1.0f);
}

void CarInputListener::CheckGasDown() {
    // Repeating the whole press also takes the brake off again.
    if (IsGasDown) GasDown();
}

void CarInputListener::UpdateDisplaySettings() {
    const M::Shared<M::ControlSettings> current = BackendControlSettings();
    // The control type comes from the record taken at start, the number from the record the
    // backend holds now.
    if (!controlSettings || !current || !rccCarControllerV3) return;
    switch (controlSettings->ControlType) {
        case M::ControlType::Steering: rccCarControllerV3->steerSettingsValue = current->SteeringWheelSensitivity; break;
        case M::ControlType::Tilt: rccCarControllerV3->steerSettingsValue = current->TiltSensitivity; break;
        case M::ControlType::Arrows: rccCarControllerV3->steerSettingsValue = current->MouseSensitivity; break;
    }
}

void CarInputListener::GasDown() {
    // Set before the controller test, so the hold is remembered even with no controller to write
    // to.
    IsGasDown = true;
    if (!rccCarControllerV3) return;
    rccCarControllerV3->gasInput = 1;
    rccCarControllerV3->brakeInput = 0;
}

void CarInputListener::GasUp() {
    IsGasDown = false;
    if (rccCarControllerV3) rccCarControllerV3->gasInput = 0;
}

void CarInputListener::BrakeDown() {
    // The gas is left as it is: with the pedal held, both inputs stand at 1.
    if (rccCarControllerV3) rccCarControllerV3->brakeInput = 1;
}

void CarInputListener::BrakeUp() {
    if (rccCarControllerV3) rccCarControllerV3->brakeInput = 0;
}

// Each press flips the latch; with the screen's press and release pair the handbrake is on while held.
void CarInputListener::HandBrakeDown() { handBrakeDownBool = !handBrakeDownBool; }

void CarInputListener::HandBrakeUp() {
    handBrakeDownBool = false;
    // Written at once, without waiting for the next frame to carry the cleared latch over.
    if (rccCarControllerV3) rccCarControllerV3->handbrakeInput = 0;
}

void CarInputListener::LeftRightInputDown(float rightInput, float leftInput) {
    // Opposite presses cancel out: right 1 and left 0 steer 1, while 1 and 1 steer 0.
    if (rccCarControllerV3) rccCarControllerV3->steerInput = rightInput - leftInput;
}

void CarInputListener::LeftRightInputUp() {
    if (rccCarControllerV3) rccCarControllerV3->steerInput = 0;
}

void CarInputListener::SteerInput(float value) {
    if (rccCarControllerV3) rccCarControllerV3->steerInput = value;
}

// The event only paces the tilt steering; the device's sideways tilt is what steers.
void CarInputListener::TiltInput(float) {
    if (!rccCarControllerV3) return;
    const float sensitivity =
        UIManagerGamePlay::Instance ? UIManagerGamePlay::Instance->tiltSensitivity : kDefaultTiltSensitivity;
    // Moves part of the way to the tilt on each call, which smooths a shaky device. With
    // sensitivity 4 and a 0.02 s frame the share is 0.08, so from 0 towards a tilt of 0.5 the
    // steering goes to 0.04.
    rccCarControllerV3->steerInput =
        engine::Mathf::Lerp(rccCarControllerV3->steerInput, engine::Input::acceleration().x,
                            sensitivity * static_cast<float>(engine::Time::frameDelta()));
}

// Gear 0 is reverse; the screen shows the gear one lower, so reverse reads -1. A step past either end
// changes nothing, and the screen is told the gear all the same.
void CarInputListener::GearUpDown(int dir) {
    VehicleController* car = rccCarControllerV3.get();
    if (!car) return;
    // With 6 gears the highest index is 5, so a step up from 5 is refused. A step up from reverse
    // goes to gear 1 with direction 1, and the screen gets 0.
    if (dir == 1 && car->currentGear != car->totalGears - 1) {
        car->direction = 1;
        car->currentGear += 1;
    } else if (dir == -1 && car->currentGear >= 1) {
        car->currentGear -= 1;
        // Chosen after the step: from gear 1 down to 0 the direction turns to -1, and from 3 down
        // to 2 it is 1.
        car->direction = car->currentGear != 0 ? 1 : -1;
    }
    UI::ChangedCurrentGear.Call(car->currentGear - 1);
}

// Cruise control off lets go of the gas even with the pedal held; the held pedal is kept for CheckGasDown.
void CarInputListener::CruiseEnabled(bool active, float km) {
    if (!rccCarControllerV3) return;
    rccCarControllerV3->CruiseEnabled(active, km);
    // Comes after the controller's own call, so the gas ends at 0 whatever that call left in it.
    if (!active) rccCarControllerV3->gasInput = 0;
}

void CarInputListener::StartEngine() {
    // The running test lets the fuel event come through here without starting a running engine a
    // second time.
    if (rccCarControllerV3 && !rccCarControllerV3->engineRunning) rccCarControllerV3->StartEngine();
}

void CarInputListener::StopEngine() {
    if (rccCarControllerV3) rccCarControllerV3->StopEngine();
}

void CarInputListener::Repair() {
    if (rccCarControllerV3) rccCarControllerV3->CarRepair();
}

void CarInputListener::OnUpdateFuel() {
    // Clears a brake input left standing, since no release event need follow to do it.
    if (rccCarControllerV3) rccCarControllerV3->brakeInput = 0;
    StartEngine();
}

}  // namespace Jov
