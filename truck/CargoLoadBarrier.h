#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/ITriggerHandler.h"
#include "truck/CargoLoadBarrierController.h"

namespace Jov {

// A barrier, gate or door in the world, on the moving part that also carries its trigger boxes. What enters
// them asks the scene's barrier controller to open it (the player for most kinds, anything for a toll gate);
// once the player's truck has left it, the barrier watches the truck every half second and asks to close
// when the truck is farther away than _truckOffset. A police door also tells the police station.
class CargoLoadBarrier : public engine::Component, public engine::ITriggerHandler {
public:
    using DoorType = CargoLoadBarrierController::DoorType;

    static constexpr const char* kPlayerTag = "Player";
    // The truck's, the trailer's and the traffic's layers: leaving a toll gate on one of them closes it.
    static constexpr int kTruckLayer = 6;
    static constexpr int kTrailerLayer = 17;
    static constexpr int kTrafficLayer = 10;
    static constexpr double kCheckSeconds = 0.5;

    void OnStarted() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Every 0.5 s while the truck is watched: once it is beyond _truckOffset, stop watching and ask to close.
    engine::Routine CheckTruckPosition();

    // The police station's door, passed with PoliceDoorOpenClose.
    engine::Ref<engine::Transform> inPoliceOffice;
    float _truckOffset = 15;
    // The player's truck or driver is being watched.
    bool _isTruckTriggered = false;
    // Side or direction passed to the controller (a toll gate: open).
    bool left = false;
    DoorType doorType = DoorType::cargoLoadBarrier;

    ENGINE_COPYABLE(engine::Component, inPoliceOffice, _truckOffset, _isTruckTriggered, left, doorType);

private:
    void Ask(bool open) const;
    bool TruckBeyondOffset() const;
};

}  // namespace Jov
