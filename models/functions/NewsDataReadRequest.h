#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The mail messages the player has read.
struct NewsDataReadRequest {
    NewsDataReadRequest() = default;
    explicit NewsDataReadRequest(List<Text> readList);

    List<Text> readList{Empty};  // their NewsId values

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("readList", &NewsDataReadRequest::readList));
    }
};
MODELS_JSON_RECORD(NewsDataReadRequest);

}  // namespace MAVO3::Server::Domain::Models
