#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryConsoleData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryConsole : Item, IEconomyItem {
    EconomyAccessoryConsole();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryConsole(Text itemId);

    void SetData(Text name, Shared<EconomyAccessoryConsoleData> data);

    Text AccessoryConsoleName = "";  // the catalogue item's display name
    Shared<EconomyAccessoryConsoleData> economyAccessoryConsoleData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<Item>(),
            JsonKey("AccessoryConsoleName", &EconomyAccessoryConsole::AccessoryConsoleName),
            JsonKey("economyAccessoryConsoleData", &EconomyAccessoryConsole::economyAccessoryConsoleData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryConsole);

}  // namespace MAVO3::Server::Domain::Models
