#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabError.h"

namespace Jov {

struct GooglePurchase;

// Store receipts: hands the receipt of a real-money purchase to the backend, which verifies it and grants the
// product, then applies the grant to the caches as a purchase with game currency would, adds the currency of
// granted cash and diamond packs and lets the customisation basket go on.
class PF_IAP : public PF_Part {
public:
    // Stores the owner and is ready at once: receipts need no reads.
    void Init(PlayFabManager* pm);

    // A Google Play receipt: the signed purchase data and its signature, with the currency and the price paid
    // in hundredths.
    void ValidateGooglePlayPurchase(const GooglePurchase& receipt, const std::string& currencyCode,
                                    std::uint32_t purchasePrice);
    // The iOS counterpart; its payload carries the signed purchase data.
    void ValidateIOSReceipt(const std::string& payload, const std::string& currencyCode, int purchasePrice);

    // Applies a validated grant: every fulfilment's items through the grant steps, then the summed currency
    // of the granted packs in one step.
    // `productId` names the store purchase the grant answers; empty when there is none to confirm.
    void OnValidated(const std::vector<platform::backend::PurchaseReceiptFulfillment>& fulfilments,
                     const std::string& productId = "");
    // What the granted cash and diamond packs add to the balances; other items add nothing.
    MAVO3::Server::Domain::Models::InventoryVirtualCurrency GetJovCurrency(
        const std::vector<platform::backend::ItemInstance>& items) const;

private:
    void OnValidationFailed(const platform::backend::PlayFabError& error, const std::string& productId);
};

}  // namespace Jov
