#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyTruckData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyTruck : Item, IEconomyItem {
    EconomyTruck();
    // Sets the item id, an empty name and a default data record.
    explicit EconomyTruck(Text itemId);

    void SetData(Text name, Shared<EconomyTruckData> data);

    Text TruckName = "";  // the catalogue item's display name
    Shared<EconomyTruckData> economyTruckData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("TruckName", &EconomyTruck::TruckName),
                          JsonKey("economyTruckData", &EconomyTruck::economyTruckData));
    }
};
MODELS_JSON_RECORD(EconomyTruck);

}  // namespace MAVO3::Server::Domain::Models
