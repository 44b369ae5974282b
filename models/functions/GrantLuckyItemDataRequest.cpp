#include "models/functions/GrantLuckyItemDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

GrantLuckyItemDataRequest::GrantLuckyItemDataRequest(Text tableId)
    : TableId(std::move(tableId)) {}

MODELS_JSON_CODEC(GrantLuckyItemDataRequest);

}  // namespace MAVO3::Server::Domain::Models
