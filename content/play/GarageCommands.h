#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content::play {

// The garage's commands as the script runner raises them, until its screens exist: each raises the command
// event the screen would. Each returns "" once the event is raised,
// else why it could not be. The customisation commands go through the hub (Player), which asks here where a
// part is offered.
class GarageCommands {
public:
    // engine, turbo, tire, gearbox, suspension or fueltank.
    static std::string Upgrade(const std::string& kind);
    static std::string SetStance(const std::string& height, const std::string& camber);
    // Where the customisation hub offers a part: the category button that opens its list, and the slot event
    // its list button raises, for the categories whose lists are still to come. For an owned part the first
    // owned copy of the catalogue item, else the store entry that sells it; the colour goes with the event where
    // the slot keeps one. "" once `pick` is filled, else why not.
    struct HubPick {
        std::string categoryButton;
        std::function<void()> raise;
    };
    static std::string HubPickFor(const std::string& itemId, const std::string& colour, bool owned, HubPick& pick);
    // The showroom's truck of that catalogue item id, shown as the showroom shows it.
    static std::string ShowroomTruck(const std::string& itemId);

    // What the garage shows after a command: the balances, then the selected truck's levels and fitted parts.
    static std::vector<std::string> Printout();
    // The top bar's balances, as one line; empty without a backend client.
    static std::string BalancesLine();
};

}  // namespace content::play
