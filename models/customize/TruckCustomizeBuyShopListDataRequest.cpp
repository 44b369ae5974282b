/*
 * Builds the buy request and supplies its JSON codec.
 */
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"

#include <memory>
#include <utility>

#include "models/customize/CustomizeDataRequest.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Starts with a buy list already allocated, so a caller can fill it in straight away; both texts
// keep their empty defaults from the header.
TruckCustomizeBuyShopListDataRequest::TruckCustomizeBuyShopListDataRequest()
    : CustomizeDataRequest(std::make_shared<Models::CustomizeDataRequest>()) {}

// Takes the list as given: a null pointer stays null, with no new list made.
TruckCustomizeBuyShopListDataRequest::TruckCustomizeBuyShopListDataRequest(
    Text itemInstanceId, Text clientSessionTicket, Shared<Models::CustomizeDataRequest> customizeDataRequest)
    : ItemInstanceId(std::move(itemInstanceId)),
      ClientSessionTicket(std::move(clientSessionTicket)),
      CustomizeDataRequest(std::move(customizeDataRequest)) {}

MODELS_JSON_CODEC(TruckCustomizeBuyShopListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
