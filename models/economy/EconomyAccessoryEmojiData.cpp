/*
 * Provides the JSON codec for the data record of emoji items.
 */
#include "models/economy/EconomyAccessoryEmojiData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryEmojiData);

}  // namespace MAVO3::Server::Domain::Models
