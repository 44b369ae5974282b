#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Jov {

// The store purchase manager: real-money purchases through the platform store. For now it stands in for the
// store's initialisation only; the store configuration, purchases and receipts come with the shop.
//
// Until IsInitialized the store cannot sell: a real-money purchase must then fail with the store's own
// "unavailable" error, so a player whose store never answers still plays everything else.
class IAPManager : public engine::Component {
public:
    static inline engine::Ref<IAPManager> Instance;

    void OnCreated() override { Instance = this; }

    // Starts the platform store's initialisation, unless it is done already.
    void Init();
    // True once the platform store reported success; a store that fails or never answers leaves it false.
    bool IsInitialized() const { return _isInitialized; }

    // The customisation basket buys its entries one at a time, each once this is true.
    bool isCustomizePurchaseReady = true;
    // Purchase item ids of the customisation parts priced in real money, in the order added.
    std::vector<std::string> customizeToBuyList;

    // Stand-in setting until the shop is built: whether the platform store reports success. Tested once per
    // frame after Init(); while it is off the store does not answer, as a device without a store would.
    bool standInStoreInitializes = false;

private:
    engine::Routine InitializeStore();

    bool _isInitialized = false;
    bool _isInitializing = false;
};

}  // namespace Jov
