/*
 * Holds four whole-number player statistics, starting at zero, and maps them to JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The player's backend statistics of the same names.
struct ProfileStatistics {
    int Experience = 0;
    int PassExperience = 0;
    int SkillPoint = 0;
    int VIPLevel = 0;

    // Each key repeats its member's name exactly; renaming a member must leave the key string
    // alone, or stored values no longer match.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Experience", &ProfileStatistics::Experience),
                          JsonKey("PassExperience", &ProfileStatistics::PassExperience),
                          JsonKey("SkillPoint", &ProfileStatistics::SkillPoint),
                          JsonKey("VIPLevel", &ProfileStatistics::VIPLevel));
    }
};
MODELS_JSON_RECORD(ProfileStatistics);

}  // namespace MAVO3::Server::Domain::Models
