#include "models/economy/Item.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(Item);

}  // namespace MAVO3::Server::Domain::Models
