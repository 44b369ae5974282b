#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyLedData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyLed : Item, IEconomyItem {
    EconomyLed();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyLed(Text itemId);

    void SetData(Text name, Shared<EconomyLedData> data);

    Text LedName = "";  // the catalogue item's display name
    Shared<EconomyLedData> economyLedData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("LedName", &EconomyLed::LedName),
                          JsonKey("economyLedData", &EconomyLed::economyLedData));
    }
};
MODELS_JSON_RECORD(EconomyLed);

}  // namespace MAVO3::Server::Domain::Models
