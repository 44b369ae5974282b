#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryFanData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryFan : Item, IEconomyItem {
    EconomyAccessoryFan();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryFan(Text itemId);

    void SetData(Text name, Shared<EconomyAccessoryFanData> data);

    Text AccessoryFanName = "";  // the catalogue item's display name
    Shared<EconomyAccessoryFanData> economyAccessoryFanData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("AccessoryFanName", &EconomyAccessoryFan::AccessoryFanName),
                          JsonKey("economyAccessoryFanData", &EconomyAccessoryFan::economyAccessoryFanData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryFan);

}  // namespace MAVO3::Server::Domain::Models
