#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The account deleted.
struct DeleteAccountDataResponse {
    Text PlayFabId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayFabId", &DeleteAccountDataResponse::PlayFabId));
    }
};
MODELS_JSON_RECORD(DeleteAccountDataResponse);

}  // namespace MAVO3::Server::Domain::Models
