/*
 * Defines the JSON codec of EventLevelDB, whose fields the header lists.
 */
#include "models/content/EventLevelDB.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EventLevelDB);

}  // namespace MAVO3::Server::Domain::Models
