#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyNoAdsData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyNoAds : Item, IEconomyItem {
    EconomyNoAds();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyNoAds(Text itemId);

    void SetData(Text name, Shared<EconomyNoAdsData> data);

    Text BoostNoAdsName = "";  // the catalogue item's display name
    Shared<EconomyNoAdsData> economyNoAdsData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("BoostNoAdsName", &EconomyNoAds::BoostNoAdsName),
                          JsonKey("economyNoAdsData", &EconomyNoAds::economyNoAdsData));
    }
};
MODELS_JSON_RECORD(EconomyNoAds);

}  // namespace MAVO3::Server::Domain::Models
