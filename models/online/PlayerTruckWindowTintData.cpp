/*
 * Supplies the JSON codec for the fieldless window tint record.
 */
#include "models/online/PlayerTruckWindowTintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerTruckWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
