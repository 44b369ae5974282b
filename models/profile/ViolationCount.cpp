/*
 * Supplies the JSON codec for the violation counters.
 */
#include "models/profile/ViolationCount.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ViolationCount);

}  // namespace MAVO3::Server::Domain::Models
