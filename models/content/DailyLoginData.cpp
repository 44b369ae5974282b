/*
 * Defines the JSON codec of DailyLoginData, with both prize types, currency and other, complete.
 */
#include "models/content/DailyLoginData.h"

#include "models/content/DailyLoginPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(DailyLoginData);

}  // namespace MAVO3::Server::Domain::Models
