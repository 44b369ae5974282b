/*
 * Provides the JSON codec for the data record of left-window items.
 */
#include "models/economy/EconomyAccessoryLeftWindowData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyAccessoryLeftWindowData);

}  // namespace MAVO3::Server::Domain::Models
