/*
 * Defines the JSON codec of ContentTruckSpec, with the element type TruckSpec complete.
 */
#include "models/content/ContentTruckSpec.h"

#include "models/content/TruckSpec.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentTruckSpec);

}  // namespace MAVO3::Server::Domain::Models
