/*
 * Gives each new response an empty truck record, so a non-null vipFillDataTruckResponse does not
 * by itself mean a truck was won.
 */
#include "models/functions/VipFillDataResponse.h"

#include <memory>

#include "models/functions/VipFillDataTruckResponse.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

VipFillDataResponse::VipFillDataResponse()
    : vipFillDataTruckResponse(std::make_shared<Models::VipFillDataTruckResponse>()) {}

MODELS_JSON_CODEC(VipFillDataResponse);

}  // namespace MAVO3::Server::Domain::Models
