/*
 * Provides the JSON codec for EconomyDropTable, whose fields the header lists.
 */
#include "models/economy/EconomyDropTable.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EconomyDropTable);

}  // namespace MAVO3::Server::Domain::Models
