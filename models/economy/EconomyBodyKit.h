#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyBodyKitData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyBodyKit : Item, IEconomyItem {
    EconomyBodyKit();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyBodyKit(Text itemId);

    void SetData(Text name, Shared<EconomyBodyKitData> data);

    Text BodyKitName = "";  // the catalogue item's display name
    Shared<EconomyBodyKitData> economyBodyKitData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("BodyKitName", &EconomyBodyKit::BodyKitName),
                          JsonKey("economyBodyKitData", &EconomyBodyKit::economyBodyKitData));
    }
};
MODELS_JSON_RECORD(EconomyBodyKit);

}  // namespace MAVO3::Server::Domain::Models
