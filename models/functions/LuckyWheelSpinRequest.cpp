#include "models/functions/LuckyWheelSpinRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

LuckyWheelSpinRequest::LuckyWheelSpinRequest(Text itemInstanceId, Text itemId)
    : ItemInstanceId(std::move(itemInstanceId)),
      ItemId(std::move(itemId)) {}

MODELS_JSON_CODEC(LuckyWheelSpinRequest);

}  // namespace MAVO3::Server::Domain::Models
