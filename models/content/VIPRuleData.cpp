/*
 * Gives a new VIP level its own fillCurrency object while both prize lists start empty, and
 * expands the codec with their element types complete.
 */
#include "models/content/VIPRuleData.h"

#include <memory>

#include "models/content/VIPPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

VIPRuleData::VIPRuleData() : fillCurrency(std::make_shared<Models::JovCurrency>()) {}

MODELS_JSON_CODEC(VIPRuleData);

}  // namespace MAVO3::Server::Domain::Models
