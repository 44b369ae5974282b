/*
 * Supplies the mail list's JSON codec, with the full message type included.
 */
#include "models/profile/ProfileNews.h"

#include "models/json/JsonCodec.h"
#include "models/profile/JovNews.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(ProfileNews);

}  // namespace MAVO3::Server::Domain::Models
