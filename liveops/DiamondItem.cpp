/*
 * Points the diamond tab at the backend client's own catalogue list without copying it, or at
 * nothing when there is no client.
 */
#include "liveops/DiamondItem.h"

#include "backend/PlayFabManager.h"

namespace Jov {

const std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>>>*
PackTraits<MAVO3::Server::Domain::Models::EconomyDiamond>::Entries() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    return pm ? &pm->pfEconomy.diamondList : nullptr;
}

}  // namespace Jov
