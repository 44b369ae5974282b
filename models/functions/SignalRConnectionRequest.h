#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Asks for the realtime hub's address; it has no fields and is written as {}.
struct SignalRConnectionRequest {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(SignalRConnectionRequest);

}  // namespace MAVO3::Server::Domain::Models
