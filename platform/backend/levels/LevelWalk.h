#pragma once

#include <cstdint>
#include <vector>

namespace platform::backend {

// The title content's level rules are one contract between the backend and the game: both turn a player's
// total experience into a level, and both must read the rules alike, so they share this walk.

// One level rule: it prices the levels L with min < L <= max, each costing `cost` more than the level before.
struct LevelRule {
    std::int64_t min = 0, max = 0, cost = 0;
    bool Covers(std::int64_t level) const { return min < level && level <= max; }
    bool CoversAny() const { return min < max; }
};

// The walk goes level by level from 0: a level under a rule costs the previous level's cost plus the rule's
// experience, and it is passed when the remaining total covers that. Levels no rule prices are passed free.
// Rather than stepping through every level, the walk takes whole runs of levels priced by one rule at once,
// so content with wide ranges or gaps cannot stall it. Past the highest level any rule covers it stops there.
// A negative total counts as 0; the caller keeps costs non-negative.
int LevelFromExperience(const std::vector<LevelRule>& rules, std::int64_t experience);

// Where the same walk stops, with the progress inside that level: `currentExp` of the `maxExp` the level
// costs. Past the highest covered level it is that level, full; with no covered level it is level 0 of 0.
struct LevelProgress {
    std::int64_t level = 0, currentExp = 0, maxExp = 0;
};
LevelProgress LevelProgressFromExperience(const std::vector<LevelRule>& rules, std::int64_t experience);

// The highest level from 0 up that any rule covers; -1 when none does. Walks over the rules end there.
std::int64_t HighestCoveredLevel(const std::vector<LevelRule>& rules);

// What completes `level`: the costs of the covered levels from 0 up, summed until a level at or above `level`
// has been added. A level no rule covers is priced as the next covered one; past the highest covered level the
// sum stops there, so a level beyond the rules costs what the top level costs, and no rules cost 0. A sum
// beyond the 64-bit range is held at its largest value.
std::int64_t LevelExperience(const std::vector<LevelRule>& rules, std::int64_t level);

}  // namespace platform::backend
