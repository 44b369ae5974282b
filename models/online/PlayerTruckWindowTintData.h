#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The window tint of a remote truck carries nothing: it is written as {}.
struct PlayerTruckWindowTintData {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(PlayerTruckWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
