#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {
class VehicleController;
}

namespace content::play {

// What the driving HUD shows, as the script runner prints it: once a second of game time while the player's
// truck is in the game scene, and at once when its gear or engine changes, "Drive: <speed> <unit>, gear
// <n|R>, engine <on|off>, clock <hh:mm>", the speed, unit, gear and clock as the screen's labels read ("--"
// for a blank one: "Drive: 34 KMH", "Drive: 21 MPH"); each auto-save; and "Drive truck gone" once the truck of a
// drive has been removed. Lives across scene loads with the runner.
class DriveReadout : public engine::Component, public Readout {
public:
    static constexpr double kPrintEverySeconds = 1;

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void OnAutoSave() { _lines.push_back("Auto-save"); }

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    engine::Ref<Jov::VehicleController> _truck;
    bool _driving = false;
    std::string _gear;
    bool _engine = false;
    double _printedAt = 0;
};

}  // namespace content::play
