/*
 * Builds the ad rules with default records in place and defines their JSON codec.
 */
#include "models/content/ContentAdRule.h"

#include <memory>

#include "models/content/LuckyWheelRuleData.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Both references point to fresh records from the start, not to nullptr.
ContentAdRule::ContentAdRule()
    : WatchToEarnRuleData(std::make_shared<Models::WatchToEarnRuleData>()),
      LuckyWheelRuleData(std::make_shared<Models::LuckyWheelRuleData>()) {}

MODELS_JSON_CODEC(ContentAdRule);

}  // namespace MAVO3::Server::Domain::Models
