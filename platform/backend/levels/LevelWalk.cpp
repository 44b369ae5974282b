#include "platform/backend/levels/LevelWalk.h"

#include <algorithm>
#include <limits>

namespace platform::backend {
namespace {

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

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// sum + count * cost for non-negative terms, held at the largest value instead of overflowing.
std::int64_t AddCosts(std::int64_t sum, std::int64_t count, std::int64_t cost) {
    if (cost > 0 && count > kLargest / cost) return kLargest;
    const std::int64_t costs = count * cost;
    return sum > kLargest - costs ? kLargest : sum + costs;
}

}  // namespace

std::int64_t HighestCoveredLevel(const std::vector<LevelRule>& rules) {
    // Walks start at level 0, so rules for negative levels only are never reached.
    std::int64_t highest = -1;
    for (const LevelRule& rule : rules)
        if (rule.CoversAny() && rule.max >= 0) highest = std::max(highest, rule.max);
    return highest;
}

int LevelFromExperience(const std::vector<LevelRule>& rules, std::int64_t experience) {
    return static_cast<int>(LevelProgressFromExperience(rules, experience).level);
}

LevelProgress LevelProgressFromExperience(const std::vector<LevelRule>& rules, std::int64_t experience) {
    const std::int64_t highest = HighestCoveredLevel(rules);
    if (highest < 0) return {};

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
        const std::int64_t levelCost = step + (passed + 1) * rule.cost;
        return {level + passed, total - passed * step - passed * (passed + 1) / 2 * rule.cost, levelCost};
    }
    return {highest, step, step};
}

std::int64_t LevelExperience(const std::vector<LevelRule>& rules, std::int64_t level) {
    const std::int64_t top = HighestCoveredLevel(rules);
    // Which rule prices a level changes only where a rule's range begins or ends, so the sum takes each
    // stretch between those points at once rather than level by level.
    std::vector<std::int64_t> bounds{0, top + 1};
    for (const LevelRule& rule : rules)
        for (std::int64_t bound : {rule.min + 1, rule.max + 1})
            if (bound > 0 && bound <= top) bounds.push_back(bound);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::int64_t from = bounds[i], to = bounds[i + 1];  // levels from..to-1
        const auto rule = std::find_if(rules.begin(), rules.end(), [from](const LevelRule& r) { return r.Covers(from); });
        if (rule == rules.end()) continue;
        const std::int64_t cost = std::max<std::int64_t>(0, rule->cost);
        const std::int64_t last = std::max(from, level);
        if (last < to) return AddCosts(sum, last - from + 1, cost);
        sum = AddCosts(sum, to - from, cost);
    }
    return sum;
}

}  // namespace platform::backend
