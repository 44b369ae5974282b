/*
 * Gives the daily-login answer a starting time record and expands its JSON codec.
 */
#include "models/functions/ProfileDailyLoginDataResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

// dailyLoginCount keeps its zero from the header.
ProfileDailyLoginDataResponse::ProfileDailyLoginDataResponse()
    : lastLoginTime(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(ProfileDailyLoginDataResponse);

}  // namespace MAVO3::Server::Domain::Models
