/*
 * Defines the JSON codec of ContentEventLevelData, with the element type EventLevelDB complete.
 */
#include "models/content/ContentEventLevelData.h"

#include "models/content/EventLevelDB.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentEventLevelData);

}  // namespace MAVO3::Server::Domain::Models
