#pragma once

#include <cstdint>

namespace Jov {

// The kind of the bull-bar category's last pick. The four other bar shapes have no store or truck slot, so
// only the two bull kinds are ever set.
enum class SelectedBarType : std::int32_t {
    None = 0,
    InventoryBull = 1,
    InventoryHigh = 2,
    InventoryLow = 3,
    InventoryMulti = 4,
    InventoryVisor = 5,
    EconomyBull = 6,
    EconomyHigh = 7,
    EconomyLow = 8,
    EconomyMulti = 9,
    EconomyVisor = 10,
};

}  // namespace Jov
