/*
 * Names the completed street event, under one JSON key.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A street event the player completed.
struct ProfileCurrentLevelRequest {
    ProfileCurrentLevelRequest() = default;
    // explicit keeps a plain Text from converting into a request where one is expected.
    explicit ProfileCurrentLevelRequest(Text eventName);

    Text EventName = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("EventName", &ProfileCurrentLevelRequest::EventName));
    }
};
MODELS_JSON_RECORD(ProfileCurrentLevelRequest);

}  // namespace MAVO3::Server::Domain::Models
