/*
 * Expands the JSON codec macro for VIPPrize's kind and item id.
 */
#include "models/content/VIPPrize.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(VIPPrize);

}  // namespace MAVO3::Server::Domain::Models
