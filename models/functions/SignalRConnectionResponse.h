#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Where the realtime hub is for this player.
struct SignalRConnectionResponse {
    Text Url = "";
    Text AccessToken = "";  // a credential: never logged or shown

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Url", &SignalRConnectionResponse::Url),
                          JsonKey("AccessToken", &SignalRConnectionResponse::AccessToken));
    }
};
MODELS_JSON_RECORD(SignalRConnectionResponse);

}  // namespace MAVO3::Server::Domain::Models
