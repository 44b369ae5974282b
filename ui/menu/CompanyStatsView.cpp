/*
 * Works out what a player's company is worth and formats it as text. GetCompanyStats runs the
 * calculation, which looks up the selected truck and then has CompanyWorth add owned items,
 * balances and experience from the backend's caches. A missing cache is signalled by an exception
 * that ends the calculation and is caught in GetCompanyStats, so callers get a record in either
 * case.
 */
#include "ui/menu/CompanyStatsView.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "models/economy/CurrencyCode.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Cash per unit of a currency. One without a rate counts as 0, so an item priced in it adds
// nothing.
std::int64_t CashRate(M::CurrencyCode code) {
    switch (code) {
        case M::CurrencyCode::CM: return 1;
        case M::CurrencyCode::DM: return CompanyStatsView::kDiamondRate;
        case M::CurrencyCode::TC: return CompanyStatsView::kTruckCoinRate;
        case M::CurrencyCode::RM: return CompanyStatsView::kRealMoneyRate;
        default: return 0;
    }
}

// The catalogue price of every owned item, in cash; an item the catalogue does not sell adds nothing.
template <class Owned, class Catalogue>
std::int64_t OwnedWorth(const Owned& owned, const Catalogue& catalogue) {
    std::int64_t sum = 0;
    for (const auto& item : owned) {
        if (!item) continue;
        // The first catalogue entry with the same item id gives the price. An item owned twice is
        // found twice and counts twice.
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&](const auto& e) { return e && e->PurchaseItemId == item->ItemId; });
        if (entry == catalogue.end() || !(*entry)->SalePrice) continue;
        const M::JovCurrency& price = *(*entry)->SalePrice;
        // The product is formed in 64 bits: a price of 50000 in RM gives 50000 * 50000 =
        // 2500000000, more than a 32-bit int holds.
        sum += static_cast<std::int64_t>(price.Amount) * CashRate(price.CurrencyCode);
    }
    return sum;
}

// A missing cache stops the calculation, as with a record not yet read.
struct MissingCache : std::exception {};

}  // namespace

CompanyStatsData CompanyStatsView::GetCompanyStats() {
    // On a failure the fields not yet reached keep their old content, which in a fresh view is
    // empty text.
    try {
        SetCompanyStatsData();
    } catch (const std::exception&) {
    }
    return _data;
}

std::int64_t CompanyStatsView::CompanyWorth() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !backend->pfInventory.virtualCurrency || !backend->pfProfile.profileStatistics) throw MissingCache{};
    const M::InventoryVirtualCurrency& balances = *backend->pfInventory.virtualCurrency;
    // With nothing owned, 1500 cash, 3 diamonds and 200 experience give 1500 + 3 * 2000 + 200 * 10
    // = 9500.
    return OwnedWorth(backend->pfInventory.truckList, backend->pfEconomy.truckList) +
           OwnedWorth(backend->pfInventory.characterList, backend->pfEconomy.characterList) +
           static_cast<std::int64_t>(balances.CashCount) + balances.DiamondCount * kDiamondRate +
           backend->pfProfile.profileStatistics->Experience * kExperienceRate;
}

void CompanyStatsView::SetCompanyStatsData() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) throw MissingCache{};
    // The truck is filled in before the worth, so it is kept even when CompanyWorth throws.
    // Without a matching truck the field stays as it was.
    if (const auto& general = backend->pfProfile.profileGeneral)
        for (const auto& truck : backend->pfInventory.truckList)
            if (truck && truck->ItemInstanceId == general->SelectedTruckInstanceId) {
                _data.SelectedTruck = truck->ItemId.value_or("");
                break;
            }
    // The stored and posted worth is a 32-bit number: a company worth more shows the largest one, never a
    // wrapped, negative worth.
    const std::int64_t worth = std::clamp<std::int64_t>(CompanyWorth(), std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max());
    _data.CompanyValue = "$ " + NumberFloatManager::NumberWithComma(static_cast<int>(worth));
}

}  // namespace Jov
