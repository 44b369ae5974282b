/*
 * Supplies the JSON codec for the three-component vector.
 */
#include "models/values/SerializeVector3.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(SerializeVector3);

}  // namespace MAVO3::Server::Domain::Models
