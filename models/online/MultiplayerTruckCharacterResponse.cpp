#include "models/online/MultiplayerTruckCharacterResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"

namespace MAVO3::Server::Domain::Models {

MultiplayerTruckCharacterResponse::MultiplayerTruckCharacterResponse()
    : multiplayerCharacter(std::make_shared<Models::MultiplayerCharacter>()),
      multiplayerTruck(std::make_shared<Models::MultiplayerTruck>()) {}

MODELS_JSON_CODEC(MultiplayerTruckCharacterResponse);

}  // namespace MAVO3::Server::Domain::Models
