#pragma once

#include <cstdint>

#include "models/Nullable.h"
#include "models/economy/CurrencyCode.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An amount of one currency: a price, prize, penalty or threshold.
struct JovCurrency {
    Models::CurrencyCode CurrencyCode = Models::CurrencyCode::None;
    std::uint32_t Amount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CurrencyCode", &JovCurrency::CurrencyCode), JsonKey("Amount", &JovCurrency::Amount));
    }
};
MODELS_JSON_RECORD(JovCurrency);

}  // namespace MAVO3::Server::Domain::Models
