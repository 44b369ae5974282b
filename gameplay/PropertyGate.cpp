#include "gameplay/PropertyGate.h"

#include <algorithm>
#include <limits>

#include "backend/PlayFabManager.h"
#include "engine/GameObject.h"
#include "engine/math/Vector3.h"

namespace Jov {

void PropertyGate::OnStarted() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    for (const auto& entry : backend->pfEconomy.houseList)
        if (entry && entry->PurchaseItemId == propertyId && entry->SalePrice) {
            // A price past what the gate's counter holds reads as the most it holds, never as a negative one.
            propertyPrice = static_cast<int>(
                std::min<std::uint32_t>(entry->SalePrice->Amount, std::numeric_limits<int>::max()));
            break;
        }
    const auto& owned = backend->pfInventory.houseList;
    if (std::any_of(owned.begin(), owned.end(), [&](const auto& house) { return house && house->ItemId == propertyId; }))
        ActiveProperty();
}

void PropertyGate::ActiveProperty() {
    IsBought = true;
    if (gateTransform) gateTransform->setLocalPosition(engine::Vector3{10, 0, 0});
    gameObject().SetActive(false);
}

}  // namespace Jov
