/*
 * Gives the login answer its starting daily-login record and expands its JSON codec.
 */
#include "models/functions/OnLoginDataResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileDailyLogin.h"

namespace MAVO3::Server::Domain::Models {

// make_shared needs the full type, which the header only forward-declares.
OnLoginDataResponse::OnLoginDataResponse()
    : ProfileDailyLogin(std::make_shared<Models::ProfileDailyLogin>()) {}

MODELS_JSON_CODEC(OnLoginDataResponse);

}  // namespace MAVO3::Server::Domain::Models
