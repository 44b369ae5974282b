#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryWindowData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryWindow : Item, IEconomyItem {
    EconomyAccessoryWindow();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryWindow(Text itemId);

    void SetData(Text name, Shared<EconomyAccessoryWindowData> data);

    Text AccessoryWindowName = "";  // the catalogue item's display name
    Shared<EconomyAccessoryWindowData> economyAccessoryWindowData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("AccessoryWindowName", &EconomyAccessoryWindow::AccessoryWindowName),
                          JsonKey("economyAccessoryWindowData", &EconomyAccessoryWindow::economyAccessoryWindowData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryWindow);

}  // namespace MAVO3::Server::Domain::Models
