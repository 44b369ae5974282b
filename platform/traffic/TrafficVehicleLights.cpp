/*
 * Switches a vehicle's light objects by activating and deactivating them. Step drives the stop
 * lights and blinkers, while main-light requests and the enable and start events go to the hooks
 * of the manager that the vehicle above this component belongs to, when there are any.
 */
#include "platform/traffic/TrafficVehicleLights.h"

#include <cmath>

#include "engine/GameObject.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicle.h"

namespace platform::traffic {

namespace {
void Switch(const engine::Ref<engine::GameObject>& light, bool on) {
    if (light && light->activeSelf() != on) light->SetActive(on);
}
}  // namespace

TrafficManager* TrafficVehicleLights::Manager() const {
    const TrafficVehicle* vehicle = gameObject().FindAbove<TrafficVehicle>();
    return vehicle ? vehicle->manager() : nullptr;
}

void TrafficVehicleLights::SetMainLights(bool on) {
    TrafficManager* manager = Manager();
    // A hook replaces the default work. One that still wants it must call SetFrontAndRear, because
    // SetMainLights would lead back into the hook.
    if (manager && manager->hooks.mainLightSwitch)
        manager->hooks.mainLightSwitch(*this, on);
    else
        SetFrontAndRear(on);
}

void TrafficVehicleLights::SetFrontAndRear(bool on) {
    Switch(frontLights, on);
    Switch(rearLights, on);
}

void TrafficVehicleLights::Step(float seconds, bool standing, int turn) {
    if (!updateLights) return;
    lightTimer += seconds;
    Switch(stopLights, standing);
    // Lit for the first 0.25 s of each 0.5 s: a timer at 1.6 leaves 0.1 and is lit, 1.8 leaves 0.3
    // and is dark.
    const bool blinkOn = std::fmod(lightTimer, kBlinkPeriod) < kBlinkPeriod / 2;
    Switch(leftBlinker, turn < 0 && blinkOn);
    Switch(rightBlinker, turn > 0 && blinkOn);
}

void TrafficVehicleLights::OnEnabled() {
    if (TrafficManager* manager = Manager(); manager && manager->hooks.lightsEnabled) manager->hooks.lightsEnabled(*this);
}

void TrafficVehicleLights::OnStarted() {
    if (TrafficManager* manager = Manager(); manager && manager->hooks.lightsFirstActive)
        manager->hooks.lightsFirstActive(*this);
}

}  // namespace platform::traffic
