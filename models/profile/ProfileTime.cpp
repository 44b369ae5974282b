/*
 * Creates the calendar object with the profile, so a new ProfileTime holds an all-zero date, not
 * null.
 */
#include "models/profile/ProfileTime.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

ProfileTime::ProfileTime() : jovTimeData(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(ProfileTime);

}  // namespace MAVO3::Server::Domain::Models
