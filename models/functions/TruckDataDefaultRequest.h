#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A truck just bought or granted; the backend fits its factory parts.
struct TruckDataDefaultRequest {
    TruckDataDefaultRequest() = default;
    TruckDataDefaultRequest(Text itemInstanceId, Text itemId);

    Text ItemInstanceId = "";
    Text ItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckDataDefaultRequest::ItemInstanceId),
                          JsonKey("ItemId", &TruckDataDefaultRequest::ItemId));
    }
};
MODELS_JSON_RECORD(TruckDataDefaultRequest);

}  // namespace MAVO3::Server::Domain::Models
