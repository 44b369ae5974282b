/*
 * Sets both item groups once, as the component starts; a later purchase or connection does not
 * change them here.
 */
#include "liveops/ProItemContainer.h"

#include "backend/PlayFabManager.h"
#include "multiplayer/NetworkManager.h"

namespace Jov {

void ProItemContainer::OnStarted() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    const bool owner = pm && !pm->pfInventory.inventoryProPackList.empty();
    if (proItemsParent) proItemsParent->SetActive(owner);
    if (!defaultItemsParent) return;
    defaultItemsParent->SetActive(true);
    using TorvenNet_::Management::General::NetworkManager;
    // Exists() is asked first, so Instance() is reached only when there is a manager.
    if (NetworkManager::Exists() && NetworkManager::Instance()->IsConnected) defaultItemsParent->SetActive(false);
}

}  // namespace Jov
