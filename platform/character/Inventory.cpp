/*
 * Keeps a running amount per item id; an id without an entry reads as 0 and gains none.
 */
#include "platform/character/Inventory.h"

namespace platform::character {

void Inventory::Add(int itemId, int amount) {
    if (amount > 0) amounts_[itemId] += amount;
}

int Inventory::Amount(int itemId) const {
    auto found = amounts_.find(itemId);
    return found == amounts_.end() ? 0 : found->second;
}

}  // namespace platform::character
