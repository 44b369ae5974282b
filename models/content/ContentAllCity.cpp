/*
 * Defines the JSON codec of ContentAllCity, whose fields the header lists.
 */
#include "models/content/ContentAllCity.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentAllCity);

}  // namespace MAVO3::Server::Domain::Models
