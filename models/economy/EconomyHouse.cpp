/*
 * Builds a house item either with an empty data record or with just its id, and defines its JSON
 * codec.
 */
#include "models/economy/EconomyHouse.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyHouseData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The member hides the type of the same name, hence the Models:: prefix.
EconomyHouse::EconomyHouse() : EconomyHouseData(std::make_shared<Models::EconomyHouseData>()) {}

EconomyHouse::EconomyHouse(Text itemId) : Item(std::move(itemId)), HouseName(std::nullopt) {}

MODELS_JSON_CODEC(EconomyHouse);

}  // namespace MAVO3::Server::Domain::Models
