/*
 * Ties an equip list to the truck whose parts it sets. Unlike the buy request, it has no session
 * ticket field. The default constructor allocates the list; the other one takes it from the
 * caller.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct CustomizeInventoryDataRequest;

// Fits the owned parts of the equip list on a truck.
struct TruckCustomizeInventoryShopListDataRequest {
    TruckCustomizeInventoryShopListDataRequest();
    TruckCustomizeInventoryShopListDataRequest(Text itemInstanceId,
                                               Shared<CustomizeInventoryDataRequest> customizeInventoryDataRequest);

    Text ItemInstanceId = "";  // the truck
    Shared<CustomizeInventoryDataRequest> customizeInventoryDataRequest;

    static constexpr auto JsonFields() {
        // The list's key starts with a lower-case letter, unlike the buy request's
        // CustomizeDataRequest key.
        return JsonSchema(JsonKey("ItemInstanceId", &TruckCustomizeInventoryShopListDataRequest::ItemInstanceId),
                          JsonKey("customizeInventoryDataRequest",
                                  &TruckCustomizeInventoryShopListDataRequest::customizeInventoryDataRequest));
    }
};
MODELS_JSON_RECORD(TruckCustomizeInventoryShopListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
