#pragma once

#include "gameplay/MissionPoints.h"

namespace Jov {

// The mission points of a special place, which belongs to no city or village.
struct SpecialMissionReference : MissionPoints {};

}  // namespace Jov
