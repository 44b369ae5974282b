#include "models/functions/EditCurrencyRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EditCurrencyRequest::EditCurrencyRequest(Models::CurrencyCode currencyCode, int amount)
    : CurrencyCode(currencyCode),
      Amount(amount) {}

MODELS_JSON_CODEC(EditCurrencyRequest);

}  // namespace MAVO3::Server::Domain::Models
