/*
 * Defines the JSON codec for the drop table's two ids.
 */
#include "models/economy/EconomyLuckyData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyLuckyData);

}  // namespace MAVO3::Server::Domain::Models
