/*
 * Builds a campaign with its two times in place and defines its JSON codec.
 */
#include "models/content/DailyLogin.h"

#include <memory>

#include "models/content/DailyLoginData.h"
#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

// Start and end are separate default records, not nullptr.
DailyLogin::DailyLogin()
    : startTime(std::make_shared<Models::JovTimeData>()),
      endTime(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(DailyLogin);

}  // namespace MAVO3::Server::Domain::Models
