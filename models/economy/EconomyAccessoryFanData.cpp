/*
 * Provides the JSON codec for EconomyAccessoryFanData, including its truck list.
 */
#include "models/economy/EconomyAccessoryFanData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryFanData);

}  // namespace MAVO3::Server::Domain::Models
