#include "backend/AccountManager.h"

#include "engine/Log.h"

namespace Jov {

void AccountManager::OnCreated() {
    engine::Log::Info("AccountManager");
    Instance = this;
}

void AccountManager::Init() {
    engine::Log::Info("[AccountManager] - Init");
    _isInitialized = true;
}

}  // namespace Jov
