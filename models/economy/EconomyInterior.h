#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyInteriorData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyInterior : Item, IEconomyItem {
    EconomyInterior();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyInterior(Text itemId);

    void SetData(Text name, Shared<EconomyInteriorData> data);

    Text InteriorName = "";  // the catalogue item's display name
    Shared<EconomyInteriorData> economyInteriorData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("InteriorName", &EconomyInterior::InteriorName),
                          JsonKey("economyInteriorData", &EconomyInterior::economyInteriorData));
    }
};
MODELS_JSON_RECORD(EconomyInterior);

}  // namespace MAVO3::Server::Domain::Models
