#include "liveops/IAPManager.h"

namespace Jov {

void IAPManager::Init() {
    if (_isInitialized || _isInitializing) return;
    _isInitializing = true;
    StartRoutine(InitializeStore());
}

void IAPManager::CustomizePurchaseValidated() { isCustomizePurchaseReady = true; }

void IAPManager::CustomizePurchaseFailed() {
    customizeToBuyList.clear();
    customizePurchaseFailed = true;
    isCustomizePurchaseReady = true;
}

engine::Routine IAPManager::InitializeStore() {
    // The store answers in a later frame, never inside Init().
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::Until([this] { return standInStoreInitializes; });
    _isInitializing = false;
    _isInitialized = true;
}

}  // namespace Jov
