/*
 * Fills the usage request from its two arguments and expands its JSON codec.
 */
#include "models/functions/ModifyItemUsageDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The amount is stored as given, sign included.
ModifyItemUsageDataRequest::ModifyItemUsageDataRequest(Text itemInstanceId, int usageAmount)
    : ItemInstanceId(std::move(itemInstanceId)),
      UsageAmount(usageAmount) {}

MODELS_JSON_CODEC(ModifyItemUsageDataRequest);

}  // namespace MAVO3::Server::Domain::Models
