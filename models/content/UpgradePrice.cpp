/*
 * Gives a default-built price its own JovCurrency object, so jovCurrency can be filled in without
 * creating one first.
 */
#include "models/content/UpgradePrice.h"

#include <memory>

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

UpgradePrice::UpgradePrice() : jovCurrency(std::make_shared<Models::JovCurrency>()) {}

MODELS_JSON_CODEC(UpgradePrice);

}  // namespace MAVO3::Server::Domain::Models
