/*
 * Creates a bar-bull item, fills it through SetData and provides its JSON codec.
 */
#include "models/economy/EconomyBarBull.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyBarBullData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyBarBull::EconomyBarBull() : economyBarBullData(std::make_shared<Models::EconomyBarBullData>()) {}

// Until SetData runs, economyBarBullData is null, so check it before reading through it.
EconomyBarBull::EconomyBarBull(Text itemId) : Item(std::move(itemId)), BarBullName(std::nullopt) {}

void EconomyBarBull::SetData(Text name, Shared<EconomyBarBullData> data) {
    BarBullName = std::move(name);
    economyBarBullData = std::move(data);
}

MODELS_JSON_CODEC(EconomyBarBull);

}  // namespace MAVO3::Server::Domain::Models
