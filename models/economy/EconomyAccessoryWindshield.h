#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryWindshieldData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryWindshield : Item, IEconomyItem {
    EconomyAccessoryWindshield();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryWindshield(Text itemId);

    void SetData(Text name, Shared<Models::EconomyAccessoryWindshieldData> data);

    Text AccessoryWindshieldName = "";  // the catalogue item's display name
    Shared<Models::EconomyAccessoryWindshieldData> EconomyAccessoryWindshieldData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<Item>(),
            JsonKey("AccessoryWindshieldName", &EconomyAccessoryWindshield::AccessoryWindshieldName),
            JsonKey("EconomyAccessoryWindshieldData", &EconomyAccessoryWindshield::EconomyAccessoryWindshieldData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryWindshield);

}  // namespace MAVO3::Server::Domain::Models
