/*
 * Keeps the codec expansion for LuckyWheelReward out of its header.
 */
#include "models/content/LuckyWheelReward.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LuckyWheelReward);

}  // namespace MAVO3::Server::Domain::Models
