/*
 * Provides the JSON codec for EconomyAccessoryWindowData, its colour and truck list.
 */
#include "models/economy/EconomyAccessoryWindowData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryWindowData);

}  // namespace MAVO3::Server::Domain::Models
