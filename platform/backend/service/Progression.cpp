#include "platform/backend/service/Progression.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/FunctionSupport.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {
namespace {

// One level rule: it prices the levels L with min < L <= max, each costing `cost` more than the level before.
struct LevelRule {
    std::int64_t min = 0, max = 0, cost = 0;
    bool Covers(std::int64_t level) const { return min < level && level <= max; }
    bool CoversAny() const { return min < max; }
};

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

// Whether passing k more levels, the i-th costing step + i * cost, stays within `total`. Every term is
// non-negative, so it is checked term by term without overflow.
bool CanPass(std::int64_t k, std::int64_t step, std::int64_t cost, std::int64_t total) {
    if (k == 0) return true;
    if (step > 0 && k > total / step) return false;
    const std::int64_t fixed = k * step;
    const std::int64_t triangle = k * (k + 1) / 2;  // k is at most about 2^31, so this fits
    if (cost > 0 && triangle > (total - fixed) / cost) return false;
    return fixed + triangle * cost <= total;
}

}  // namespace

// The walk goes level by level from 0: a level under a rule costs the previous level's cost plus the rule's
// experience, and it is passed when the remaining total covers that. Levels no rule prices are passed free.
// Rather than stepping through every level, the walk takes whole runs of levels priced by one rule at once,
// so content with wide ranges or gaps cannot stall it. Past the highest level any rule covers it stops there.
int LevelOf(const Json& experienceRule, std::int64_t experience) {
    const std::vector<LevelRule> rules = LevelRules(experienceRule);
    // The walk starts at level 0, so rules for negative levels only are never reached.
    std::int64_t highest = -1;
    for (const LevelRule& rule : rules)
        if (rule.CoversAny() && rule.max >= 0) highest = std::max(highest, rule.max);
    if (highest < 0) return 0;

    std::int64_t total = std::max<std::int64_t>(0, experience);
    std::int64_t step = 0;
    std::int64_t level = 0;
    while (level <= highest) {
        // The first rule in list order decides a level's price.
        std::size_t first = rules.size();
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (rules[i].Covers(level)) {
                first = i;
                break;
            }
        if (first == rules.size()) {
            // Free levels up to the next one a rule covers (there is one, since level <= highest).
            std::int64_t next = highest;
            for (const LevelRule& rule : rules)
                if (rule.CoversAny() && rule.max >= level) next = std::min(next, std::max(level, rule.min + 1));
            level = next;
            continue;
        }
        // The run of levels this rule prices first: it ends at its own top or where an earlier rule begins.
        const LevelRule& rule = rules[first];
        std::int64_t runEnd = rule.max;
        for (std::size_t i = 0; i < first; ++i)
            if (rules[i].CoversAny() && rules[i].min >= level) runEnd = std::min(runEnd, rules[i].min);
        const std::int64_t runLength = runEnd - level + 1;

        if (CanPass(runLength, step, rule.cost, total)) {
            total -= runLength * step + runLength * (runLength + 1) / 2 * rule.cost;
            step += runLength * rule.cost;
            level = runEnd + 1;
            continue;
        }
        // The walk ends inside this run: at the first level whose cost the remaining total does not cover.
        std::int64_t passed = 0, low = 0, high = runLength - 1;
        while (low <= high) {
            const std::int64_t mid = low + (high - low) / 2;
            if (CanPass(mid, step, rule.cost, total)) {
                passed = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        return static_cast<int>(level + passed);
    }
    return static_cast<int>(highest);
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
