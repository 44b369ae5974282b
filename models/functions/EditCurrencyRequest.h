#pragma once

#include "models/Nullable.h"
#include "models/economy/CurrencyCode.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An amount to add to one balance.
struct EditCurrencyRequest {
    EditCurrencyRequest() = default;
    EditCurrencyRequest(Models::CurrencyCode currencyCode, int amount);

    Models::CurrencyCode CurrencyCode = Models::CurrencyCode::None;
    int Amount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CurrencyCode", &EditCurrencyRequest::CurrencyCode),
                          JsonKey("Amount", &EditCurrencyRequest::Amount));
    }
};
MODELS_JSON_RECORD(EditCurrencyRequest);

}  // namespace MAVO3::Server::Domain::Models
