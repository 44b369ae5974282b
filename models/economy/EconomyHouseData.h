#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue item; it has no fields.
struct EconomyHouseData {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(EconomyHouseData);

}  // namespace MAVO3::Server::Domain::Models
