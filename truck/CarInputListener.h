#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct ControlSettings;
}

namespace Jov {

class VehicleController;

// Writes the driving screen's input events into the truck's vehicle controller: pedals, handbrake, steering,
// gear steps, cruise control, engine start and stop, repair, and the steering sensitivity of the player's
// control type. Only the player's own truck keeps one switched on.
class CarInputListener : public engine::Component {
public:
    // The handbrake pulls this hard while it is latched.
    static constexpr float kLatchedHandbrake = 0.6f;
    // Tilt steering follows the device this fast when the gameplay screen gives no sensitivity.
    static constexpr float kDefaultTiltSensitivity = 4;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

    // The pedal held through a pause in control (a street event's countdown) takes effect again.
    void CheckGasDown();
    // The controller's steering response from the sensitivity of the control type the listener started with.
    void UpdateDisplaySettings();

    // The player's control settings record, taken when the listener starts.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;
    engine::Ref<VehicleController> rccCarControllerV3;
    bool IsGasDown = false;
    bool handBrakeDownBool = false;

    // The controller is found again on the copy's own object; the pedal state is the player's, not the truck's.
    ENGINE_COPYABLE(engine::Component);

private:
    void GasDown();
    void GasUp();
    void BrakeDown();
    void BrakeUp();
    void HandBrakeDown();
    void HandBrakeUp();
    void LeftRightInputDown(float rightInput, float leftInput);
    void LeftRightInputUp();
    void SteerInput(float value);
    void TiltInput(float ignored);
    void GearUpDown(int dir);
    void CruiseEnabled(bool active, float km);
    void StartEngine();
    void StopEngine();
    void Repair();
    // Getting into the truck: the brake comes off and a stopped engine starts.
    void OnUpdateFuel();

    EventHooks _hooks;
};

}  // namespace Jov
