#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"

namespace testing_support {

// The level rules of the title content, one {MinValue, MaxValue, Experince} row a level.
inline std::shared_ptr<MAVO3::Server::Domain::Models::ExperienceRule> ExperienceRules(
    const std::vector<std::tuple<int, int, int>>& rows) {
    namespace M = MAVO3::Server::Domain::Models;
    auto rule = std::make_shared<M::ExperienceRule>();
    for (const auto& [min, max, cost] : rows) {
        auto level = std::make_shared<M::LevelRule>();
        level->MinValue = min;
        level->MaxValue = max;
        level->Experince = cost;
        rule->levelRuleList->push_back(level);
    }
    return rule;
}

}  // namespace testing_support
