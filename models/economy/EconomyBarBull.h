#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyBarBullData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyBarBull : Item, IEconomyItem {
    EconomyBarBull();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyBarBull(Text itemId);

    void SetData(Text name, Shared<EconomyBarBullData> data);

    Text BarBullName = "";  // the catalogue item's display name
    Shared<EconomyBarBullData> economyBarBullData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("BarBullName", &EconomyBarBull::BarBullName),
                          JsonKey("economyBarBullData", &EconomyBarBull::economyBarBullData));
    }
};
MODELS_JSON_RECORD(EconomyBarBull);

}  // namespace MAVO3::Server::Domain::Models
