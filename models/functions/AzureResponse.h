#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Base of the cloud-function responses that report the player's balances.
struct AzureResponse {
    Text ItemInstanceId = "";  // the item the function acted on; for the truck functions, the truck
    // "CM", "DM" and "TC" to the balances after the function; they replace the cached ones
    Map<int> inventoryVirtualCurrency{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &AzureResponse::ItemInstanceId),
                          JsonKey("inventoryVirtualCurrency", &AzureResponse::inventoryVirtualCurrency));
    }
};
MODELS_JSON_RECORD(AzureResponse);

}  // namespace MAVO3::Server::Domain::Models
