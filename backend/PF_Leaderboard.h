#pragma once

#include "backend/PF_ReadyParts.h"

namespace Jov {

// The player's statistics and the leaderboards. Until its calls are built the part reports ready as soon as it is started.
class PF_Leaderboard : public PF_ReadyOnInit {};

}  // namespace Jov
