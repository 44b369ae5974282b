#include "liveops/IAPGooglePlayHelper.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/events/groups/IAP.h"
#include "engine/Log.h"
#include "liveops/GooglePurchase.h"
#include "platform/store/IStoreListener.h"

namespace Jov {

std::uint32_t IAPGooglePlayHelper::PriceTimes100(platform::store::Decimal price) {
    // The decimal holds hundredths already: no multiplication that could overflow or round.
    const std::int64_t hundredths = price.Hundredths();
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(hundredths, 0, std::numeric_limits<std::uint32_t>::max()));
}

bool IAPGooglePlayHelper::ValidateGooglePlayPurchase(const platform::store::PurchaseEventArgs& args) {
    const auto& product = *args.purchasedProduct;
    std::optional<GooglePurchase> receipt = GooglePurchase::FromJson(product.receipt());
    if (!receipt) {
        // Only the product and transaction are named: the receipt holds the purchase token and signature.
        engine::Log::Warning("IAP: the receipt of " + product.ToString() + " does not read; not handed over");
        return false;
    }
    std::string isoCurrency = product.metadata().isoCurrencyCode;
    Events::IAP::ValidateGooglePlayPurchase.Call(*receipt, isoCurrency, PriceTimes100(product.metadata().localizedPrice));
    return true;
}

}  // namespace Jov
