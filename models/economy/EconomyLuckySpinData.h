#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue item; it has no fields.
struct EconomyLuckySpinData {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(EconomyLuckySpinData);

}  // namespace MAVO3::Server::Domain::Models
