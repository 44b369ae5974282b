/*
 * Clears and tests the equip cart by passing a small function to the shared list walk.
 */
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CartSlots.h"

namespace MAVO3::Server::Domain::Models {

void CustomizeInventoryShop::Clear() {
    detail::EveryList(*this, [](auto& list) {
        // Leaves a fresh empty list even where the list was null.
        list.emplace();
        return true;
    });
}

bool CustomizeInventoryShop::IsEmpty() const {
    return detail::EveryList(*this, [](const auto& list) { return !list || list->empty(); });
}

}  // namespace MAVO3::Server::Domain::Models
