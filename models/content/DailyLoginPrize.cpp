/*
 * Defines the JSON codec of DailyLoginPrize, whose fields the header lists.
 */
#include "models/content/DailyLoginPrize.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(DailyLoginPrize);

}  // namespace MAVO3::Server::Domain::Models
