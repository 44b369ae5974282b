/*
 * Supplies the JSON codec for the grid cell value.
 */
#include "models/values/SerializeVector2Int.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SerializeVector2Int);

}  // namespace MAVO3::Server::Domain::Models
