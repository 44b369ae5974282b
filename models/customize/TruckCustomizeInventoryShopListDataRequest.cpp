/*
 * Builds the equip request and supplies its JSON codec.
 */
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"

#include <memory>
#include <utility>

#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Starts with an equip list already allocated, so a caller can fill it in straight away; the truck
// id keeps its empty default.
TruckCustomizeInventoryShopListDataRequest::TruckCustomizeInventoryShopListDataRequest()
    : customizeInventoryDataRequest(std::make_shared<Models::CustomizeInventoryDataRequest>()) {}

// Inside the initialisers the parameter hides the member of the same name, so the move reads the
// argument. A null argument stays null.
TruckCustomizeInventoryShopListDataRequest::TruckCustomizeInventoryShopListDataRequest(
    Text itemInstanceId, Shared<CustomizeInventoryDataRequest> customizeInventoryDataRequest)
    : ItemInstanceId(std::move(itemInstanceId)),
      customizeInventoryDataRequest(std::move(customizeInventoryDataRequest)) {}

MODELS_JSON_CODEC(TruckCustomizeInventoryShopListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
