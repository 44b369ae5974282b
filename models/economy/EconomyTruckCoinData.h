#pragma once

#include <cstdint>

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The amount of truck coins a pack or prize gives.
struct EconomyTruckCoinData {
    std::uint32_t Amount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Amount", &EconomyTruckCoinData::Amount));
    }
};
MODELS_JSON_RECORD(EconomyTruckCoinData);

}  // namespace MAVO3::Server::Domain::Models
