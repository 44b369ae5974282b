/*
 * Defines the JSON codec of ContentAllVillage, whose fields the header lists.
 */
#include "models/content/ContentAllVillage.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentAllVillage);

}  // namespace MAVO3::Server::Domain::Models
