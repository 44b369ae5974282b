#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyDiamondData;

// A currency pack of the catalogue, as a store entry or prize list holds it; it has no item id.
struct EconomyDiamond : IEconomyItem {
    EconomyDiamond();
    void SetData(Text name, Shared<EconomyDiamondData> data);

    Text DiamondName = "";  // the catalogue item's display name
    Shared<EconomyDiamondData> economyDiamondData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DiamondName", &EconomyDiamond::DiamondName),
                          JsonKey("economyDiamondData", &EconomyDiamond::economyDiamondData));
    }
};
MODELS_JSON_RECORD(EconomyDiamond);

}  // namespace MAVO3::Server::Domain::Models
