#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyPaintData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyPaint : Item, IEconomyItem {
    EconomyPaint();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyPaint(Text itemId);

    void SetData(Text name, Shared<EconomyPaintData> data);

    Text PaintName = "";  // the catalogue item's display name
    Shared<EconomyPaintData> economyPaintData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("PaintName", &EconomyPaint::PaintName),
                          JsonKey("economyPaintData", &EconomyPaint::economyPaintData));
    }
};
MODELS_JSON_RECORD(EconomyPaint);

}  // namespace MAVO3::Server::Domain::Models
