/*
 * Provides the JSON codec for the data record of windshield items.
 */
#include "models/economy/EconomyAccessoryWindshieldData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryWindshieldData);

}  // namespace MAVO3::Server::Domain::Models
