#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct MultiplayerCharacter;
struct MultiplayerTruck;

// The look of another player's truck and driver.
struct MultiplayerTruckCharacterResponse {
    MultiplayerTruckCharacterResponse();

    Text PlayFabId = "";
    Shared<MultiplayerCharacter> multiplayerCharacter;
    Shared<MultiplayerTruck> multiplayerTruck;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayFabId", &MultiplayerTruckCharacterResponse::PlayFabId),
                          JsonKey("multiplayerCharacter", &MultiplayerTruckCharacterResponse::multiplayerCharacter),
                          JsonKey("multiplayerTruck", &MultiplayerTruckCharacterResponse::multiplayerTruck));
    }
};
MODELS_JSON_RECORD(MultiplayerTruckCharacterResponse);

}  // namespace MAVO3::Server::Domain::Models
