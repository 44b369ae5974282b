#include "backend/PF_Economy.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"

namespace Jov {

void PF_Economy::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
    Events::PlayFab::OnInitializedEconomy.Call();
    if (GameManager::Instance) GameManager::Instance->IsPfEconomyInitialized = true;
}

}  // namespace Jov
