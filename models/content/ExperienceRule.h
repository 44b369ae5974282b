/*
 * Holds the skill-point rules and the level rules, loaded together from one JSON object.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct LevelRule;
struct SkillPointRule;

// Title data "ExperienceRule".
struct ExperienceRule {
    // The two lists are independent: either can be absent or empty while the other has entries.
    List<Shared<SkillPointRule>> skillPointRuleList{Empty};
    List<Shared<LevelRule>> levelRuleList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("skillPointRuleList", &ExperienceRule::skillPointRuleList),
                          JsonKey("levelRuleList", &ExperienceRule::levelRuleList));
    }
};
MODELS_JSON_RECORD(ExperienceRule);

}  // namespace MAVO3::Server::Domain::Models
