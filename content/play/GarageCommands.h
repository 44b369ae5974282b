#pragma once

#include <string>
#include <vector>

namespace content::play {

// The garage's, VIP screen's and daily-login screen's commands as the script runner raises them, until those
// screens exist: each raises the command event the screen would, with a cart of one entry for the selected
// truck where it needs one. Each returns "" once the event is raised, else why it could not be.
class GarageCommands {
public:
    // engine, turbo, tire, gearbox, suspension or fueltank.
    static std::string Upgrade(const std::string& kind);
    static std::string SetStance(const std::string& height, const std::string& camber);
    // The store entry that sells the catalogue item, bought and fitted; the colour goes where the slot keeps one.
    static std::string BuyPart(const std::string& itemId, const std::string& colour);
    // The first owned part of the catalogue item, fitted.
    static std::string EquipPart(const std::string& itemId, const std::string& colour);
    // The showroom's truck of that catalogue item id, shown as the showroom shows it.
    static std::string ShowroomTruck(const std::string& itemId);
    // The selected truck dressed in the garage's preview with a buy cart of the store's one part.
    static std::string PreviewPart(const std::string& itemId, const std::string& colour);
    static std::string ClaimDailyLogin();
    static std::string FillVip(int segments);

    // What the garage shows after a command: the balances, then the selected truck's levels and fitted parts.
    static std::vector<std::string> Printout();
    // The top bar's balances, as one line; empty without a backend client.
    static std::string BalancesLine();
};

}  // namespace content::play
