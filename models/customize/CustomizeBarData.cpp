/*
 * Gives a new bull-bar entry its own price object and expands its codec.
 */
#include "models/customize/CustomizeBarData.h"

#include <memory>

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Creating the price needs the complete JovCurrency, hence the include above.
CustomizeBarData::CustomizeBarData()
    : JovCurrency(std::make_shared<Models::JovCurrency>()) {}

MODELS_JSON_CODEC(CustomizeBarData);

}  // namespace MAVO3::Server::Domain::Models
