#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyVinylData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyVinyl : Item, IEconomyItem {
    EconomyVinyl();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyVinyl(Text itemId);

    void SetData(Text name, Shared<EconomyVinylData> data);

    Text VinylName = "";  // the catalogue item's display name
    Shared<EconomyVinylData> economyVinylData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("VinylName", &EconomyVinyl::VinylName),
                          JsonKey("economyVinylData", &EconomyVinyl::economyVinylData));
    }
};
MODELS_JSON_RECORD(EconomyVinyl);

}  // namespace MAVO3::Server::Domain::Models
