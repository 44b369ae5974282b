#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct PlayerTruckBarBullData;
struct PlayerTruckBodyKitData;
struct PlayerTruckPaintData;
struct PlayerTruckRimData;
struct PlayerTruckVinylData;
struct PlayerTruckWindowTintData;

// The look of another player's truck. It covers ten of the fifteen slots: the left-window, windshield, fan
// and emoji accessories, the LED lights and the interior are not shown on remote trucks.
struct MultiplayerTruck {
    MultiplayerTruck();

    Text ItemId = "";
    Shared<PlayerTruckPaintData> playerTruckPaintData;
    Shared<PlayerTruckRimData> rimFrontLine;
    Text AccessoryConsoleItemId = "";
    Text AccessoryWindowItemId = "";
    Shared<PlayerTruckBarBullData> barBull;
    Shared<PlayerTruckWindowTintData> windowTint;
    Shared<PlayerTruckBodyKitData> bodyKit;
    Text HornItemId = "";
    Shared<PlayerTruckVinylData> playerTruckVinylData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &MultiplayerTruck::ItemId),
                          JsonKey("playerTruckPaintData", &MultiplayerTruck::playerTruckPaintData),
                          JsonKey("rimFrontLine", &MultiplayerTruck::rimFrontLine),
                          JsonKey("AccessoryConsoleItemId", &MultiplayerTruck::AccessoryConsoleItemId),
                          JsonKey("AccessoryWindowItemId", &MultiplayerTruck::AccessoryWindowItemId),
                          JsonKey("barBull", &MultiplayerTruck::barBull),
                          JsonKey("windowTint", &MultiplayerTruck::windowTint),
                          JsonKey("bodyKit", &MultiplayerTruck::bodyKit),
                          JsonKey("HornItemId", &MultiplayerTruck::HornItemId),
                          JsonKey("playerTruckVinylData", &MultiplayerTruck::playerTruckVinylData));
    }
};
MODELS_JSON_RECORD(MultiplayerTruck);

}  // namespace MAVO3::Server::Domain::Models
