#include "models/functions/AddFriendResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(AddFriendResponse);

}  // namespace MAVO3::Server::Domain::Models
