/*
 * Provides the JSON codec for the data record of console items.
 */
#include "models/economy/EconomyAccessoryConsoleData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryConsoleData);

}  // namespace MAVO3::Server::Domain::Models
