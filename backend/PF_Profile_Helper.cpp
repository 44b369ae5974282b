#include "backend/PF_Profile_Helper.h"

#include <algorithm>

#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/profile/MissionData.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/levels/LevelWalk.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

// The level walk is the backend's own, so the game and the backend agree on every player's level.
int PF_Profile_Helper::ExpLevelCalculate(int totalExperience, const M::ExperienceRule& experienceRule) {
    return platform::backend::LevelFromExperience(LevelRules(experienceRule), totalExperience);
}

platform::backend::LevelProgress PF_Profile_Helper::ExpLevelProgress(int totalExperience, const M::ExperienceRule& experienceRule) {
    return platform::backend::LevelProgressFromExperience(LevelRules(experienceRule), totalExperience);
}

std::vector<platform::backend::LevelRule> PF_Profile_Helper::LevelRules(const M::ExperienceRule& experienceRule) {
    std::vector<platform::backend::LevelRule> rules;
    if (experienceRule.levelRuleList)
        for (const M::Shared<M::LevelRule>& rule : *experienceRule.levelRuleList)
            // A level never gives experience back: a negative price would let the remaining total grow.
            if (rule) rules.push_back({rule->MinValue, rule->MaxValue, std::max(0, rule->Experince)});
    return rules;
}

std::vector<M::MissionData> PF_Profile_Helper::RemoveOverdueMissions(const std::vector<M::MissionData>&, const M::JovTimeData&) {
    return {};
}

}  // namespace Jov
