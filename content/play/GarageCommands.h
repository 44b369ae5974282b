#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content::play {

// What the script runner's garage commands need besides the screens they press through (Player): where the hub
// offers a part, the showroom's truck, and the garage's printout.
class GarageCommands {
public:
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

    // What the garage shows after a command: the balances, then the selected truck's levels and fitted parts,
    // each colourable part with its saved colour ("window tint window_tint_001 FF8000").
    static std::vector<std::string> Printout();
    // The top bar's balances, as one line; empty without a backend client.
    static std::string BalancesLine();
};

}  // namespace content::play
