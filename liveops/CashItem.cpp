/*
 * Gives the cash tab's items the backend client's own bundle list to look in, without copying it;
 * the pointer is null while there is no client.
 */
#include "liveops/CashItem.h"

#include "backend/PlayFabManager.h"

namespace Jov {

const std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>>>*
PackTraits<MAVO3::Server::Domain::Models::EconomyCash>::Entries() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    return pm ? &pm->pfEconomy.cashList : nullptr;
}

}  // namespace Jov
