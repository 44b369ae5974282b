/*
 * Pairs a boost kind with its strength and maps both to JSON keys.
 */
#pragma once

#include "models/Nullable.h"
#include "models/economy/CharacterBoostType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A boost a driver character gives.
struct CharacterSkill {
    // A default-built skill has kind None and value 0, so it names no boost.
    CharacterBoostType BoostType = CharacterBoostType::None;
    float Value = 0.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("BoostType", &CharacterSkill::BoostType), JsonKey("Value", &CharacterSkill::Value));
    }
};
MODELS_JSON_RECORD(CharacterSkill);

}  // namespace MAVO3::Server::Domain::Models
