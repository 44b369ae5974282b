#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Component.h"

namespace Jov {
class InteriorSystem;
class LightsController;
}  // namespace Jov

namespace content::play {

// The player's truck's lights as the script runner shows them. Lives across scene loads with the runner.
class LightsReadout : public engine::Component, public Readout {
public:
    enum class SignalButton { Left, Right, Hazard };
    // The argument of `signal` as a script writes it; false for any other word.
    static bool ParseSignalButton(std::string_view word, SignalButton& button);

    // "Lights: headlights <state>, rear <state>, signal <state>, wipers <on|off>" once each time any of them
    // changed since the last call; nothing without a player truck.
    std::vector<std::string> TakeLines() override;

private:
    static Jov::LightsController* PlayerLights();
    static Jov::InteriorSystem* PlayerCab();

    std::string _shown;
};

}  // namespace content::play
