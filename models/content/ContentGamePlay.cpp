/*
 * Defines the JSON codec of ContentGamePlay, whose fields the header lists.
 */
#include "models/content/ContentGamePlay.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentGamePlay);

}  // namespace MAVO3::Server::Domain::Models
