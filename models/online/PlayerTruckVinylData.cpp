/*
 * Supplies the JSON codec for a remote truck's vinyl.
 */
#include "models/online/PlayerTruckVinylData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerTruckVinylData);

}  // namespace MAVO3::Server::Domain::Models
