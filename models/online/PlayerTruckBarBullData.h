#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryBarBullData;

// The bull bar of a remote truck.
struct PlayerTruckBarBullData {
    PlayerTruckBarBullData();

    Text ItemId = "";
    Shared<InventoryBarBullData> inventoryBarBullData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &PlayerTruckBarBullData::ItemId),
                          JsonKey("inventoryBarBullData", &PlayerTruckBarBullData::inventoryBarBullData));
    }
};
MODELS_JSON_RECORD(PlayerTruckBarBullData);

}  // namespace MAVO3::Server::Domain::Models
