#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// One player of an online room.
struct RandomPlayer {
    RandomPlayer() = default;
    RandomPlayer(Text playFabId, Text displayName);

    Text PlayFabId = "";  // the player's backend id
    Text DisplayName = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayFabId", &RandomPlayer::PlayFabId),
                          JsonKey("DisplayName", &RandomPlayer::DisplayName));
    }
};
MODELS_JSON_RECORD(RandomPlayer);

}  // namespace MAVO3::Server::Domain::Models
