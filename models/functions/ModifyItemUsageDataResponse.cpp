/*
 * Expands the JSON codec for the usage answer, whose fields the header lists.
 */
#include "models/functions/ModifyItemUsageDataResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ModifyItemUsageDataResponse);

}  // namespace MAVO3::Server::Domain::Models
