#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyRimFrontLineData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyRimFrontLine : Item, IEconomyItem {
    EconomyRimFrontLine();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyRimFrontLine(Text itemId);

    void SetData(Text name, Shared<EconomyRimFrontLineData> data);

    Text RimFrontLineName = "";  // the catalogue item's display name
    Shared<EconomyRimFrontLineData> economyRimFrontLineData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("RimFrontLineName", &EconomyRimFrontLine::RimFrontLineName),
                          JsonKey("economyRimFrontLineData", &EconomyRimFrontLine::economyRimFrontLineData));
    }
};
MODELS_JSON_RECORD(EconomyRimFrontLine);

}  // namespace MAVO3::Server::Domain::Models
