/*
 * Supplies the daily login constructor and JSON codec.
 */
#include "models/profile/ProfileDailyLogin.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

// Each time gets its own record, so changing one through its pointer leaves the other alone.
ProfileDailyLogin::ProfileDailyLogin()
    : lastLoginTime(std::make_shared<Models::JovTimeData>()),
      lastClaimedTime(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(ProfileDailyLogin);

}  // namespace MAVO3::Server::Domain::Models
