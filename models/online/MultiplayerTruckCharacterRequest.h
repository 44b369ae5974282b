#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Asks for the look of another player's truck and driver.
struct MultiplayerTruckCharacterRequest {
    MultiplayerTruckCharacterRequest() = default;
    MultiplayerTruckCharacterRequest(Text playFabId, Text truckInstanceId, Text characterInstanceId);

    Text PlayFabId = "";
    Text TruckInstanceId = "";
    Text CharacterInstanceId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayFabId", &MultiplayerTruckCharacterRequest::PlayFabId),
                          JsonKey("TruckInstanceId", &MultiplayerTruckCharacterRequest::TruckInstanceId),
                          JsonKey("CharacterInstanceId", &MultiplayerTruckCharacterRequest::CharacterInstanceId));
    }
};
MODELS_JSON_RECORD(MultiplayerTruckCharacterRequest);

}  // namespace MAVO3::Server::Domain::Models
