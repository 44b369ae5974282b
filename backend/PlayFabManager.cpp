#include "backend/PlayFabManager.h"

#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"

namespace Jov {

void PlayFabManager::Init() {
    if (_isStarted) return;
    _isStarted = true;
    StartRoutine(InitAllRoutine());
}

engine::Routine PlayFabManager::InitAllRoutine() {
    co_await engine::Wait::Until([this] { return standInCatalogueLoaded; });
    pfEconomy.IsInitialized = true;
    Events::PlayFab::OnInitializedEconomy.Call();
    if (GameManager::Instance) GameManager::Instance->IsPfEconomyInitialized = true;
    co_await engine::Wait::Until([this] { return standInStartupFinished; });
    _isInitialized = true;
}

}  // namespace Jov
