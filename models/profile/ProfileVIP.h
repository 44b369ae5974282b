#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// Read-only data "VIPProfile".
struct ProfileVIP {
    ProfileVIP();

    Shared<JovCurrency> usedCurrency;  // carried for the backend
    Shared<JovCurrency> rechargeableCurrency;  // its Amount: fill steps of the current level filled, 0 to 10

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("usedCurrency", &ProfileVIP::usedCurrency),
                          JsonKey("rechargeableCurrency", &ProfileVIP::rechargeableCurrency));
    }
};
MODELS_JSON_RECORD(ProfileVIP);

}  // namespace MAVO3::Server::Domain::Models
