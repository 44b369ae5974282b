#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "models/Nullable.h"
#include "models/economy/EconomyPriceRule.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"

namespace MAVO3::Server::Domain::Models {

// A store entry that sells catalogue items of kind T; built by the catalogue part in memory, never written as
// JSON. T only names what the entry sells: the list holds any catalogue kind.
template <class T>
struct EconomyItem {
    EconomyItem() : SalePrice(std::make_shared<JovCurrency>()) {}
    // The price comes from the store item's price table by EconomyPriceRule; absent when the rule finds none.
    EconomyItem(Text purchaseItemId, const Map<std::uint32_t>& salePriceList)
        : PurchaseItemId(std::move(purchaseItemId)), SalePrice(EconomyPriceRule::SalePrice(salePriceList)) {}

    // Appends without any check of kind or duplicates.
    void AddEconomyItem(Shared<IEconomyItem> item) {
        if (!EconomyItemList) EconomyItemList.emplace();
        EconomyItemList->push_back(std::move(item));
    }

    Text PurchaseItemId = "";  // the id a purchase names
    List<Shared<IEconomyItem>> EconomyItemList{Empty};
    Shared<JovCurrency> SalePrice;
};

}  // namespace MAVO3::Server::Domain::Models
