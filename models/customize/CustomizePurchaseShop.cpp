/*
 * Clears and tests the buy cart by passing a small function to the shared list walk.
 */
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CartSlots.h"

namespace MAVO3::Server::Domain::Models {

void CustomizePurchaseShop::Clear() {
    detail::EveryList(*this, [](auto& list) {
        list.emplace();
        return true;
    });
}

bool CustomizePurchaseShop::IsEmpty() const {
    // A null list counts as empty.
    return detail::EveryList(*this, [](const auto& list) { return !list || list->empty(); });
}

}  // namespace MAVO3::Server::Domain::Models
