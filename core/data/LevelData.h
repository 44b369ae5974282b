#pragma once

#include <string>

namespace Jov {

// One row of the street events' reward table: the event slot and level by name (TimeTrialNo3_2) and its cash.
struct LevelData {
    std::string Name;
    int CashValue = 0;
};

}  // namespace Jov
