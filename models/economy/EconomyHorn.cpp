/*
 * Creates a horn item, fills it through SetData and provides its JSON codec.
 */
#include "models/economy/EconomyHorn.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyHornData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyHorn::EconomyHorn() : economyHornData(std::make_shared<Models::EconomyHornData>()) {}

// Only the id is known at this point; both HornName and economyHornData are absent.
EconomyHorn::EconomyHorn(Text itemId) : Item(std::move(itemId)), HornName(std::nullopt) {}

void EconomyHorn::SetData(Text name, Shared<EconomyHornData> data) {
    HornName = std::move(name);
    economyHornData = std::move(data);
}

MODELS_JSON_CODEC(EconomyHorn);

}  // namespace MAVO3::Server::Domain::Models
