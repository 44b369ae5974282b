/*
 * Carries the daily-login record that answers a login, under a single JSON key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileDailyLogin;

// The daily-login state after a login.
struct OnLoginDataResponse {
    OnLoginDataResponse();

    // Models:: is needed because the member takes the type's own name inside the struct.
    Shared<Models::ProfileDailyLogin> ProfileDailyLogin;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ProfileDailyLogin", &OnLoginDataResponse::ProfileDailyLogin));
    }
};
MODELS_JSON_RECORD(OnLoginDataResponse);

}  // namespace MAVO3::Server::Domain::Models
