#pragma once

#include <string>

namespace Jov {

// One level as the level-data tool lists it.
struct CurrentLevelData {
    std::string Name;
    int Level = 0;
};

}  // namespace Jov
