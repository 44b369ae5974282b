/*
 * Supplies the ad profile's constructor and JSON codec, with both nested types complete.
 */
#include "models/profile/ProfileAd.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileWatchToEarn.h"

namespace MAVO3::Server::Domain::Models {

// Both parts are created here, so a new profile can be read without either being null.
ProfileAd::ProfileAd()
    : profileWatchToEarn(std::make_shared<Models::ProfileWatchToEarn>()),
      profileLuckyWheel(std::make_shared<Models::ProfileLuckyWheel>()) {}

MODELS_JSON_CODEC(ProfileAd);

}  // namespace MAVO3::Server::Domain::Models
