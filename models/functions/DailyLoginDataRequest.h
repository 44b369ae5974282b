#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Asks for the daily-login state; it has no fields and is written as {}.
struct DailyLoginDataRequest {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(DailyLoginDataRequest);

}  // namespace MAVO3::Server::Domain::Models
