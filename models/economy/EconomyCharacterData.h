/*
 * Describes a driver character by its rarity class and a list of shared skills, both mapped to
 * JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/economy/CharacterClassType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The forward declaration is enough for shared pointers; code that reads a skill's fields must
// include CharacterSkill.h.
struct CharacterSkill;

// Custom data of a driver character.
struct EconomyCharacterData {
    CharacterClassType ClassType = CharacterClassType::None;
    List<Shared<CharacterSkill>> skillList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ClassType", &EconomyCharacterData::ClassType),
                          JsonKey("skillList", &EconomyCharacterData::skillList));
    }
};
MODELS_JSON_RECORD(EconomyCharacterData);

}  // namespace MAVO3::Server::Domain::Models
