#include "models/functions/LuckyDropTableListDataResponse.h"

#include "models/economy/EconomyDropTable.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LuckyDropTableListDataResponse);

}  // namespace MAVO3::Server::Domain::Models
