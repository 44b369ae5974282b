/*
 * Ties a buy list to the truck it is for and to the session ticket sent with it. The default
 * constructor allocates the list; the other one takes all three values from the caller.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct CustomizeDataRequest;

// Buys and fits the parts of the buy list on a truck.
struct TruckCustomizeBuyShopListDataRequest {
    TruckCustomizeBuyShopListDataRequest();
    TruckCustomizeBuyShopListDataRequest(Text itemInstanceId, Text clientSessionTicket,
                                         Shared<Models::CustomizeDataRequest> customizeDataRequest);

    Text ItemInstanceId = "";  // the truck
    Text ClientSessionTicket = "";  // a credential: never logged
    // Shared, so the caller's copies of the pointer see the same list. The Models:: prefix is
    // needed because the member hides the type of the same name.
    Shared<Models::CustomizeDataRequest> CustomizeDataRequest;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckCustomizeBuyShopListDataRequest::ItemInstanceId),
                          JsonKey("ClientSessionTicket", &TruckCustomizeBuyShopListDataRequest::ClientSessionTicket),
                          JsonKey("CustomizeDataRequest", &TruckCustomizeBuyShopListDataRequest::CustomizeDataRequest));
    }
};
MODELS_JSON_RECORD(TruckCustomizeBuyShopListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
