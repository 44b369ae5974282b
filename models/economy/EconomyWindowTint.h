#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyWindowTintData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyWindowTint : Item, IEconomyItem {
    EconomyWindowTint();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyWindowTint(Text itemId);

    void SetData(Text name, Shared<EconomyWindowTintData> data);

    Text WindowTintName = "";  // the catalogue item's display name
    Shared<EconomyWindowTintData> economyWindowTintData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("WindowTintName", &EconomyWindowTint::WindowTintName),
                          JsonKey("economyWindowTintData", &EconomyWindowTint::economyWindowTintData));
    }
};
MODELS_JSON_RECORD(EconomyWindowTint);

}  // namespace MAVO3::Server::Domain::Models
