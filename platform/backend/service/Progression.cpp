#include "platform/backend/service/Progression.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/backend/levels/LevelWalk.h"
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {
namespace {

// A whole number of a title-data record, held inside the client's 32-bit field; anything else reads 0, as the
// client's reader leaves a missing field at its default.
std::int64_t WholeOf(const Json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end()) return 0;
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    if (it->is_number_unsigned()) return static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), kHigh));
    if (it->is_number_integer()) return std::clamp<std::int64_t>(it->get<std::int64_t>(), kLow, kHigh);
    return 0;
}

std::vector<LevelRule> LevelRules(const Json& experienceRule) {
    std::vector<LevelRule> rules;
    if (!experienceRule.is_object()) return rules;
    const auto list = experienceRule.find("levelRuleList");
    if (list == experienceRule.end() || !list->is_array()) return rules;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        // A level never gives experience back: a negative cost would let the remaining total grow without end.
        rules.push_back({WholeOf(entry, "MinValue"), WholeOf(entry, "MaxValue"),
                         std::max<std::int64_t>(0, WholeOf(entry, "Experince"))});
    }
    return rules;
}

}  // namespace

int LevelOf(const Json& experienceRule, std::int64_t experience) {
    return LevelFromExperience(LevelRules(experienceRule), experience);
}

std::int64_t AddExperience(CallContext& ctx, std::int64_t amount) {
    if (amount < 0) throw std::invalid_argument("negative experience");
    const std::int64_t before = StatisticOrZero(ctx.db, ctx.playerId, "Experience");
    const std::int64_t after = std::min(before + std::min(amount, kStatisticMax), kStatisticMax);
    SetStatistic(ctx.db, ctx.playerId, "Experience", after, ctx.now);

    if (ctx.config.skillPointsOnLevelUp && after > before) {
        const Json rule = TitleRecord(ctx, "ExperienceRule");
        const int from = LevelOf(rule, before);
        const int to = LevelOf(rule, after);
        const auto list = rule.find("skillPointRuleList");
        if (to > from && list != rule.end() && list->is_array()) {
            // Each level reached pays the first rule naming it; later rules for the same level are ignored.
            std::int64_t points = 0;
            std::vector<std::int64_t> paid;
            for (const Json& entry : *list) {
                if (!entry.is_object()) continue;
                const std::int64_t level = WholeOf(entry, "Level");
                if (level <= from || level > to || std::find(paid.begin(), paid.end(), level) != paid.end()) continue;
                paid.push_back(level);
                points += std::max<std::int64_t>(0, WholeOf(entry, "Value"));
            }
            if (points > 0) AddStatistic(ctx.db, ctx.playerId, "SkillPoint", points, ctx.now);
        }
    }
    return after;
}

}  // namespace platform::backend::service
