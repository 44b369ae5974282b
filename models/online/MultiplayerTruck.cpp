#include "models/online/MultiplayerTruck.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/online/PlayerTruckBarBullData.h"
#include "models/online/PlayerTruckBodyKitData.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "models/online/PlayerTruckWindowTintData.h"

namespace MAVO3::Server::Domain::Models {

MultiplayerTruck::MultiplayerTruck()
    : playerTruckPaintData(std::make_shared<Models::PlayerTruckPaintData>()),
      rimFrontLine(std::make_shared<Models::PlayerTruckRimData>()),
      barBull(std::make_shared<Models::PlayerTruckBarBullData>()),
      windowTint(std::make_shared<Models::PlayerTruckWindowTintData>()),
      bodyKit(std::make_shared<Models::PlayerTruckBodyKitData>()),
      playerTruckVinylData(std::make_shared<Models::PlayerTruckVinylData>()) {}

MODELS_JSON_CODEC(MultiplayerTruck);

}  // namespace MAVO3::Server::Domain::Models
