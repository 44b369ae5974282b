#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace Jov {

// The signed purchase data of a Google Play receipt, as the store wrote it.
struct GooglePurchaseJsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
};

// The receipt's payload: the purchase data text exactly as signed (`json`), read into `JsonData`, and the
// store's signature of that text.
struct GooglePurchasePayload {
    GooglePurchaseJsonData JsonData;
    std::string signature;
    std::string json;
};

// A Google Play receipt as the store hands it over with a completed purchase.
struct GooglePurchase {
    GooglePurchasePayload PayloadData;
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

// The store purchase manager: real-money purchases through the platform store. For now it stands in for the
// store's initialisation and holds the customisation basket's state that the receipt hand-off reports to;
// the store configuration and the purchases themselves come with the shop.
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
    // Set when the backend refused a receipt of the basket; whoever starts the next basket clears it.
    bool customizePurchaseFailed = false;

    // The backend granted the last store purchase: the basket's next purchase may start.
    void CustomizePurchaseValidated();
    // The backend refused the last store purchase: the basket ends with a failure instead of waiting for a
    // grant that never comes, and the parts not yet bought stay unbought.
    void CustomizePurchaseFailed();

    // Writes the store's local price of the product into the text: the decimal price, a blank and the ISO
    // currency code; the empty text when the store has no price for it. Until the shop brings the store's
    // prices no product has one.
    void SetLocalPrice(const std::string& itemId, engine::Text* text);

    // Stand-in setting until the shop is built: whether the platform store reports success. Tested once per
    // frame after Init(); while it is off the store does not answer, as a device without a store would.
    bool standInStoreInitializes = false;

private:
    engine::Routine InitializeStore();

    bool _isInitialized = false;
    bool _isInitializing = false;
};

}  // namespace Jov
