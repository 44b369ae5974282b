/*
 * Expands CustomizeBodyKitData's codec with JovCurrency complete, which the header only
 * forward-declares.
 */
#include "models/customize/CustomizeBodyKitData.h"

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
