#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyHouseData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyHouse : Item, IEconomyItem {
    EconomyHouse();
    // Sets the item id only: the name and the data record stay absent.
    explicit EconomyHouse(Text itemId);

    Text HouseName = "";  // the catalogue item's display name
    Shared<Models::EconomyHouseData> EconomyHouseData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("HouseName", &EconomyHouse::HouseName),
                          JsonKey("EconomyHouseData", &EconomyHouse::EconomyHouseData));
    }
};
MODELS_JSON_RECORD(EconomyHouse);

}  // namespace MAVO3::Server::Domain::Models
