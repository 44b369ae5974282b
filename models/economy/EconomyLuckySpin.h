#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyLuckySpinData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyLuckySpin : Item, IEconomyItem {
    EconomyLuckySpin();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyLuckySpin(Text itemId);

    void SetData(Text name, Shared<EconomyLuckySpinData> data);

    Text LuckySpinName = "";  // the catalogue item's display name
    Shared<EconomyLuckySpinData> economyLuckySpinData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("LuckySpinName", &EconomyLuckySpin::LuckySpinName),
                          JsonKey("economyLuckySpinData", &EconomyLuckySpin::economyLuckySpinData));
    }
};
MODELS_JSON_RECORD(EconomyLuckySpin);

}  // namespace MAVO3::Server::Domain::Models
