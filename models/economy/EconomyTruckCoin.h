#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyTruckCoinData;

// A currency pack of the catalogue, as a store entry or prize list holds it; it has no item id.
struct EconomyTruckCoin : IEconomyItem {
    EconomyTruckCoin();
    void SetData(Text name, Shared<EconomyTruckCoinData> data);

    Text TruckCoinName = "";  // the catalogue item's display name
    Shared<EconomyTruckCoinData> economyTruckCoinData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TruckCoinName", &EconomyTruckCoin::TruckCoinName),
                          JsonKey("economyTruckCoinData", &EconomyTruckCoin::economyTruckCoinData));
    }
};
MODELS_JSON_RECORD(EconomyTruckCoin);

}  // namespace MAVO3::Server::Domain::Models
