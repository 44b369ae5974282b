/*
 * Supplies the JSON codec for a remote truck's rims.
 */
#include "models/online/PlayerTruckRimData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerTruckRimData);

}  // namespace MAVO3::Server::Domain::Models
