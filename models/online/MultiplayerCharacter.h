#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Another player's driver.
struct MultiplayerCharacter {
    Text CharacterItemId = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CharacterItemId", &MultiplayerCharacter::CharacterItemId));
    }
};
MODELS_JSON_RECORD(MultiplayerCharacter);

}  // namespace MAVO3::Server::Domain::Models
