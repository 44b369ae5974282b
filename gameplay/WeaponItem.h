#pragma once

#include <string>

namespace Jov {

// One weapon a shop or a character's kit knows: the same name is its picture's, its catalogue purchase item id
// and what the player reads.
struct WeaponItem {
    std::string Name;
    // Kept with the record for the layout; the price a player pays is always the catalogue's.
    int Price = 0;
    // The weapon's item id in the on-foot character's weapon kit.
    int ItemId = 0;
};

}  // namespace Jov
