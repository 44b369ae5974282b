#include "models/functions/DailyLoginClaimDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

DailyLoginClaimDataRequest::DailyLoginClaimDataRequest(Text itemId)
    : ItemId(std::move(itemId)) {}

MODELS_JSON_CODEC(DailyLoginClaimDataRequest);

}  // namespace MAVO3::Server::Domain::Models
