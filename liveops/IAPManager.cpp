#include "liveops/IAPManager.h"

#include "engine/ui/Text.h"

namespace Jov {

void IAPManager::SetLocalPrice(const std::string&, engine::Text* text) {
    if (text) text->setText("");
}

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
