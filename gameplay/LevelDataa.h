#pragma once

#include <vector>

#include "gameplay/Levell.h"

namespace Jov {

// The street events' progress table: every level of every kind; empty when made.
struct LevelDataa {
    std::vector<Levell> LevelList;
};

}  // namespace Jov
