/*
 * Defines the JSON codec of ContentTimeData, whose fields the header lists.
 */
#include "models/content/ContentTimeData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentTimeData);

}  // namespace MAVO3::Server::Domain::Models
