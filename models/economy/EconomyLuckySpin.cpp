/*
 * Builds a lucky-spin item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyLuckySpin.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyLuckySpinData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyLuckySpin::EconomyLuckySpin() : economyLuckySpinData(std::make_shared<Models::EconomyLuckySpinData>()) {}

EconomyLuckySpin::EconomyLuckySpin(Text itemId) : Item(std::move(itemId)), LuckySpinName(std::nullopt) {}

// Replaces both values together; the record is held by shared pointer, so other holders see later
// changes.
void EconomyLuckySpin::SetData(Text name, Shared<EconomyLuckySpinData> data) {
    LuckySpinName = std::move(name);
    economyLuckySpinData = std::move(data);
}

MODELS_JSON_CODEC(EconomyLuckySpin);

}  // namespace MAVO3::Server::Domain::Models
