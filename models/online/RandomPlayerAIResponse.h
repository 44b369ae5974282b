/*
 * Returns player instances as a JSON record built around a single list.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct PlayerOnlineInstance;

// One entry per player found.
struct RandomPlayerAIResponse {
    // Starts empty and not absent, so a response with no players still has a list to walk.
    List<Shared<PlayerOnlineInstance>> playerOnlineInstanceList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("playerOnlineInstanceList", &RandomPlayerAIResponse::playerOnlineInstanceList));
    }
};
MODELS_JSON_RECORD(RandomPlayerAIResponse);

}  // namespace MAVO3::Server::Domain::Models
