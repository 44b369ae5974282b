/*
 * Defines the JSON codec for the field-less lucky-spin record.
 */
#include "models/economy/EconomyLuckySpinData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyLuckySpinData);

}  // namespace MAVO3::Server::Domain::Models
