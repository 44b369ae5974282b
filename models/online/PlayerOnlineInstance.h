#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A player of a room with the instances of their selected truck and driver.
struct PlayerOnlineInstance {
    Text PlayFabId;
    Text DisplayName;
    Text TruckInstanceId;
    Text CharacterInstanceId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayFabId", &PlayerOnlineInstance::PlayFabId),
                          JsonKey("DisplayName", &PlayerOnlineInstance::DisplayName),
                          JsonKey("TruckInstanceId", &PlayerOnlineInstance::TruckInstanceId),
                          JsonKey("CharacterInstanceId", &PlayerOnlineInstance::CharacterInstanceId));
    }
};
MODELS_JSON_RECORD(PlayerOnlineInstance);

}  // namespace MAVO3::Server::Domain::Models
