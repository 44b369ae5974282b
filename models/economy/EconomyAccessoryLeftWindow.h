#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryLeftWindowData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryLeftWindow : Item, IEconomyItem {
    EconomyAccessoryLeftWindow();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryLeftWindow(Text itemId);

    void SetData(Text name, Shared<EconomyAccessoryLeftWindowData> data);

    Text AccessoryLeftWindowName = "";  // the catalogue item's display name
    Shared<EconomyAccessoryLeftWindowData> economyAccessoryLeftWindowData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<Item>(),
            JsonKey("AccessoryLeftWindowName", &EconomyAccessoryLeftWindow::AccessoryLeftWindowName),
            JsonKey("economyAccessoryLeftWindowData", &EconomyAccessoryLeftWindow::economyAccessoryLeftWindowData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryLeftWindow);

}  // namespace MAVO3::Server::Domain::Models
