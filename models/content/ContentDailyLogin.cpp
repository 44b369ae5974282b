/*
 * Defines the JSON codec of ContentDailyLogin, with the campaign type complete.
 */
#include "models/content/ContentDailyLogin.h"

#include "models/content/DailyLogin.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ContentDailyLogin);

}  // namespace MAVO3::Server::Domain::Models
