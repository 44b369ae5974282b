#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Jov {

class SpawnManager;

// One pump of a fuel station. Its gas icon hides while the truck stands in a fuel area and shows again when
// the fuel screen closes (every station answers, whichever the truck is at). It can hand its nozzle to the
// on-foot driver, marking the truck's filler with an arrow, and take it back; what fuel costs and how much
// goes in belongs to the gameplay screens.
class FuelStation : public engine::Component {
public:
    // The streaming key of the arrow at the truck's filler.
    static constexpr const char* kFuelPointArrowKey = "TruckFuelPointArrow";
    // How long the driver reaches for the nozzle.
    static constexpr double kPumpForHandSeconds = 2.4;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    // The hand-over marker; hidden while the nozzle is in the driver's hand.
    engine::Ref<engine::Transform> fuelGiveTransform;
    // The nozzle that moves to the driver's hand.
    engine::Ref<engine::GameObject> onlyPump;
    engine::Ref<engine::GameObject> gasIcon;
    // The nozzle's resting pose, recorded when it is taken.
    engine::Vector3 firstPosition;
    engine::Quaternion firstRotation;
    // The arrow shown at the truck's filler.
    engine::Ref<engine::GameObject> _truckFuelPoint;
    engine::Ref<SpawnManager> _spawnManager;

    // Marks the truck's filler with the arrow, then puts the nozzle in the driver's right hand.
    engine::Task<> FuelGiveHand();
    // The nozzle into the driver's hand after 2.4 s, without the arrow.
    engine::Routine PumpForHandWait();
    // Takes the nozzle from its rest into the driver's right hand (with no driver, it stays).
    void PumpToHand();
    // The nozzle back to its resting pose; the arrow released.
    void FuelBreakGiveHand();

    ENGINE_COPYABLE(engine::Component, fuelGiveTransform, onlyPump, gasIcon, firstPosition, firstRotation);

private:
    void OnFuelArea(FuelStation* station);
    void OnFuelInfoClose();
    void ShowGasIcon(bool shown);

    EventHooks _hooks;
    // The nozzle is in the driver's hand: only then has it a resting pose to go back to.
    bool _pumpInHand = false;
};

}  // namespace Jov
