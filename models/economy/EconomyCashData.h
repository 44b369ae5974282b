#pragma once

#include <cstdint>

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The amount of cash a pack or prize gives.
struct EconomyCashData {
    std::uint32_t Amount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Amount", &EconomyCashData::Amount));
    }
};
MODELS_JSON_RECORD(EconomyCashData);

}  // namespace MAVO3::Server::Domain::Models
