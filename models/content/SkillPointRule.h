/*
 * Pairs a level with a number of points and lists both under their JSON keys; a default-built rule
 * holds 0 and 0.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Skill points granted at a level.
struct SkillPointRule {
    int Level = 0;
    int Value = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Level", &SkillPointRule::Level), JsonKey("Value", &SkillPointRule::Value));
    }
};
MODELS_JSON_RECORD(SkillPointRule);

}  // namespace MAVO3::Server::Domain::Models
