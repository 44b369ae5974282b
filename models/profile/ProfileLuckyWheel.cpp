/*
 * Supplies the lucky-wheel constructor and JSON codec.
 */
#include "models/profile/ProfileLuckyWheel.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

// make_shared needs the complete JovTimeData, hence the include in this source file.
ProfileLuckyWheel::ProfileLuckyWheel() : LastRewardedTime(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(ProfileLuckyWheel);

}  // namespace MAVO3::Server::Domain::Models
