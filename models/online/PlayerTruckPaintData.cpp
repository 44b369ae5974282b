/*
 * Supplies the JSON codec for a remote truck's paint.
 */
#include "models/online/PlayerTruckPaintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerTruckPaintData);

}  // namespace MAVO3::Server::Domain::Models
