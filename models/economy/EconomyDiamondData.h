#pragma once

#include <cstdint>

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The amount of diamonds a pack or prize gives.
struct EconomyDiamondData {
    std::uint32_t Amount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Amount", &EconomyDiamondData::Amount));
    }
};
MODELS_JSON_RECORD(EconomyDiamondData);

}  // namespace MAVO3::Server::Domain::Models
