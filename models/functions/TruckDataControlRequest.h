#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An owned truck whose data is incomplete, to be set up by the backend.
struct TruckDataControlRequest {
    TruckDataControlRequest() = default;
    explicit TruckDataControlRequest(Text itemInstanceId);

    Text ItemInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckDataControlRequest::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(TruckDataControlRequest);

}  // namespace MAVO3::Server::Domain::Models
