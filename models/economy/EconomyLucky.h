#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "models/Nullable.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyPriceRule.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"

namespace MAVO3::Server::Domain::Models {

// A store entry that sells a lucky-wheel draw. Built by the catalogue part in memory, never written as JSON.
template <class T>
struct EconomyLucky {
    EconomyLucky()
        : economyLuckyData(std::make_shared<EconomyLuckyData>()), SalePrice(std::make_shared<JovCurrency>()) {}
    // The price comes from the price table by EconomyPriceRule; the drop-table data stays absent until SetData.
    EconomyLucky(Text purchaseItemId, const Map<std::uint32_t>& salePriceList)
        : PurchaseItemId(std::move(purchaseItemId)), SalePrice(EconomyPriceRule::SalePrice(salePriceList)) {}

    // Appends a possible prize, without any check of kind or duplicates.
    void AddEconomyItem(Shared<IEconomyItem> item) {
        if (!DropTableItemList) DropTableItemList.emplace();
        DropTableItemList->push_back(std::move(item));
    }

    void SetData(Shared<EconomyLuckyData> data) { economyLuckyData = std::move(data); }

    Text PurchaseItemId = "";
    List<Shared<IEconomyItem>> DropTableItemList{Empty};  // filled after the drop tables are fetched
    Shared<EconomyLuckyData> economyLuckyData;
    Shared<JovCurrency> SalePrice;
};

}  // namespace MAVO3::Server::Domain::Models
