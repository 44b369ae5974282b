/*
 * Supplies the JSON codec for the player's personal records.
 */
#include "models/profile/PlayerPrefsData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(PlayerPrefsData);

}  // namespace MAVO3::Server::Domain::Models
