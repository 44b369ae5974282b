#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Deletes the signed-in account.
struct DeleteAccountDataRequest {
    DeleteAccountDataRequest() = default;
    explicit DeleteAccountDataRequest(Text clientSessionTicket);

    Text ClientSessionTicket = "";  // a credential: never logged

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ClientSessionTicket", &DeleteAccountDataRequest::ClientSessionTicket));
    }
};
MODELS_JSON_RECORD(DeleteAccountDataRequest);

}  // namespace MAVO3::Server::Domain::Models
