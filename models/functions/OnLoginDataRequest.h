#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Sent after every login; it has no fields and is written as {}.
struct OnLoginDataRequest {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(OnLoginDataRequest);

}  // namespace MAVO3::Server::Domain::Models
