/*
 * Builds a LED item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyLed.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyLedData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// make_shared needs the complete record type, which the class header only forward-declares.
EconomyLed::EconomyLed() : economyLedData(std::make_shared<Models::EconomyLedData>()) {}

EconomyLed::EconomyLed(Text itemId) : Item(std::move(itemId)), LedName(std::nullopt) {}

void EconomyLed::SetData(Text name, Shared<EconomyLedData> data) {
    LedName = std::move(name);
    economyLedData = std::move(data);
}

MODELS_JSON_CODEC(EconomyLed);

}  // namespace MAVO3::Server::Domain::Models
