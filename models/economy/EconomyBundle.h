#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "models/Nullable.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyPriceRule.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"

namespace MAVO3::Server::Domain::Models {

// A store entry that sells a bundle: a currency pack, a special offer or a pro pack. Built by the catalogue
// part in memory, never written as JSON.
template <class T>
struct EconomyBundle {
    EconomyBundle()
        : EconomyBundleData(std::make_shared<Models::EconomyBundleData>()),
          SalePrice(std::make_shared<JovCurrency>()) {}
    // The price comes from the price table by EconomyPriceRule; the name, image and custom data stay absent
    // until SetData.
    EconomyBundle(Text purchaseItemId, const Map<std::uint32_t>& salePriceList)
        : PurchaseItemId(std::move(purchaseItemId)),
          DisplayName(std::nullopt),
          ImageUrl(std::nullopt),
          SalePrice(EconomyPriceRule::SalePrice(salePriceList)) {}

    // Appends without any check of kind or duplicates.
    void AddEconomyItem(Shared<IEconomyItem> item) {
        if (!EconomyItemList) EconomyItemList.emplace();
        EconomyItemList->push_back(std::move(item));
    }

    void SetData(Text displayName, Text imageUrl, Shared<Models::EconomyBundleData> data) {
        DisplayName = std::move(displayName);
        ImageUrl = std::move(imageUrl);
        EconomyBundleData = std::move(data);
    }

    Text PurchaseItemId = "";
    Text DisplayName = "";
    Text ImageUrl = "";
    List<Shared<IEconomyItem>> EconomyItemList{Empty};  // currency packs, trucks, characters, the no-ads boost
    Shared<Models::EconomyBundleData> EconomyBundleData;
    Shared<JovCurrency> SalePrice;
};

}  // namespace MAVO3::Server::Domain::Models
