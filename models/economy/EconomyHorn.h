#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyHornData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyHorn : Item, IEconomyItem {
    EconomyHorn();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyHorn(Text itemId);

    void SetData(Text name, Shared<EconomyHornData> data);

    Text HornName = "";  // the catalogue item's display name
    Shared<EconomyHornData> economyHornData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("HornName", &EconomyHorn::HornName),
                          JsonKey("economyHornData", &EconomyHorn::economyHornData));
    }
};
MODELS_JSON_RECORD(EconomyHorn);

}  // namespace MAVO3::Server::Domain::Models
