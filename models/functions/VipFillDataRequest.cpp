/*
 * Builds the VIP fill request; the step is stored exactly as given, without clamping.
 */
#include "models/functions/VipFillDataRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

VipFillDataRequest::VipFillDataRequest(int increaseRate)
    : IncreaseRate(increaseRate) {}

MODELS_JSON_CODEC(VipFillDataRequest);

}  // namespace MAVO3::Server::Domain::Models
