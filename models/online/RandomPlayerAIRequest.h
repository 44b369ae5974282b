/*
 * Carries a list of room players and two integers as one JSON record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct RandomPlayer;

// Asks for the chosen truck and character of each player of a room.
struct RandomPlayerAIRequest {
    RandomPlayerAIRequest() = default;
    RandomPlayerAIRequest(int firstIndex, int actorNumber, List<Shared<RandomPlayer>> randomPlayerList);

    // Starts at -1, which no zero-based index can equal, so an unset value stands apart from index
    // 0.
    int FirstIndex = -1;
    int ActorNumber = 0;
    // The Empty tag makes this start as a list with no players, not as an absent list.
    List<Shared<RandomPlayer>> randomPlayerList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("FirstIndex", &RandomPlayerAIRequest::FirstIndex),
                          JsonKey("ActorNumber", &RandomPlayerAIRequest::ActorNumber),
                          JsonKey("randomPlayerList", &RandomPlayerAIRequest::randomPlayerList));
    }
};
MODELS_JSON_RECORD(RandomPlayerAIRequest);

}  // namespace MAVO3::Server::Domain::Models
