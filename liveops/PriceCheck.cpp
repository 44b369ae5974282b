/*
 * Compares a price with the one cached balance its currency code selects, and names that balance
 * when it is too small.
 */
#include "liveops/PriceCheck.h"

#include <cstdint>

#include "backend/PlayFabManager.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

bool PriceCheck::Purchasable(const M::JovCurrency* price) {
    return price && price->CurrencyCode != M::CurrencyCode::None;
}

PriceCheck::Short PriceCheck::ShortOf(const M::JovCurrency& price, const M::InventoryVirtualCurrency* balances) {
    // Strictly less: a balance of 500 covers a price of 500, while 499 is short. In 64 bits a
    // balance of -1 stays below a price of 0.
    const auto below = [&price](int balance) { return std::int64_t{balance} < std::int64_t{price.Amount}; };
    switch (price.CurrencyCode) {
        case M::CurrencyCode::TC: return below(balances ? balances->TruckCoinCount : 0) ? Short::TruckCoin : Short::Nothing;
        case M::CurrencyCode::DM: return below(balances ? balances->DiamondCount : 0) ? Short::Diamond : Short::Nothing;
        case M::CurrencyCode::CM: return below(balances ? balances->CashCount : 0) ? Short::Cash : Short::Nothing;
        default: return Short::Nothing;
    }
}

PriceCheck::Short PriceCheck::ShortOfPlayer(const M::JovCurrency& price) {
    // Without a backend client the balances are null, so a price above 0 in one of the three
    // currencies is short.
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return ShortOf(price, backend ? backend->pfInventory.virtualCurrency.get() : nullptr);
}

}  // namespace Jov
