#include "content/play/DriveCommands.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/math/Mathf.h"

namespace content::play {

namespace UI = Jov::Events::UIGamePlay;

float DriveCommands::SteerValue(double degrees) {
    return engine::Mathf::RoundHalfEven(static_cast<float>(degrees) / kWheelLimitDegrees * 100) / 100;
}

void DriveCommands::CruiseOff() {
    if (!_cruiseActive) return;
    UI::CruiseEnabled.Call(false, kDefaultCruiseSpeed);
    _cruiseActive = false;
}

void DriveCommands::Perform(const Action& action) {
    using Verb = Action::Verb;
    switch (action.verb) {
        case Verb::Gas: UI::GasDown.Call(); break;
        case Verb::ReleaseGas: UI::GasUp.Call(); break;
        case Verb::Brake:
            CruiseOff();
            UI::BrakeDown.Call();
            break;
        case Verb::ReleaseBrake: UI::BrakeUp.Call(); break;
        case Verb::Handbrake: UI::HandBrakeDown.Call(); break;
        case Verb::Steer: UI::SteerInput.Call(SteerValue(action.seconds)); break;
        case Verb::GearUp: UI::GearUpDown.Call(1); break;
        case Verb::GearDown:
            CruiseOff();
            UI::GearUpDown.Call(-1);
            break;
        case Verb::Cruise:
            if (action.argument == "on") {
                UI::CruiseEnabled.Call(true, kDefaultCruiseSpeed);
                _cruiseActive = true;
            } else {
                UI::CruiseEnabled.Call(false, kDefaultCruiseSpeed);
                _cruiseActive = false;
            }
            break;
        case Verb::EngineStart: UI::StartEngine.Call(); break;
        case Verb::EngineStop: UI::StopEngine.Call(); break;
        case Verb::Repair: UI::Repair.Call(); break;
        default: break;
    }
}

}  // namespace content::play
