#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Only the envelope's error matters for adding a friend.
struct AddFriendResponse {
    static constexpr auto JsonFields() {
        return JsonSchema();
    }
};
MODELS_JSON_RECORD(AddFriendResponse);

}  // namespace MAVO3::Server::Domain::Models
