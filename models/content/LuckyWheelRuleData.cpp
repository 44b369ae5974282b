/*
 * Confines LuckyWheelRuleData's need for JsonCodec.h to one source file.
 */
#include "models/content/LuckyWheelRuleData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(LuckyWheelRuleData);

}  // namespace MAVO3::Server::Domain::Models
