/*
 * Builds a console item in one of two starting states and lets SetData replace its name and data
 * record together.
 */
#include "models/economy/EconomyAccessoryConsole.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyAccessoryConsole::EconomyAccessoryConsole()
    : economyAccessoryConsoleData(std::make_shared<Models::EconomyAccessoryConsoleData>()) {}

// economyAccessoryConsoleData is not in the initialiser list, so it starts null, unlike after the
// default constructor.
EconomyAccessoryConsole::EconomyAccessoryConsole(Text itemId)
    : Item(std::move(itemId)), AccessoryConsoleName(std::nullopt) {}

void EconomyAccessoryConsole::SetData(Text name, Shared<EconomyAccessoryConsoleData> data) {
    AccessoryConsoleName = std::move(name);
    economyAccessoryConsoleData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryConsole);

}  // namespace MAVO3::Server::Domain::Models
