/*
 * Supplies the JSON codec for the rim purchase record, with JovCurrency's full definition included
 * for the price.
 */
#include "models/customize/CustomizeRimData.h"

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeRimData);

}  // namespace MAVO3::Server::Domain::Models
