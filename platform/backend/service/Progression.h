#pragma once

#include <cstdint>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

struct CallContext;

// The level an experience total reaches under "ExperienceRule"'s level rules. Bounded: when no rule covers a
// level at or above the current one the walk stops at the highest covered level; no rules give level 0.
int LevelOf(const Json& experienceRule, std::int64_t experience);

// Adds experience (n >= 0): "Experience" stops at 2^31-1, and each level reached grants the skill points of
// its rule when skill points are on. Returns the new total.
std::int64_t AddExperience(CallContext& ctx, std::int64_t amount);

}  // namespace platform::backend::service
