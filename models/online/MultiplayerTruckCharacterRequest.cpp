#include "models/online/MultiplayerTruckCharacterRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MultiplayerTruckCharacterRequest::MultiplayerTruckCharacterRequest(Text playFabId, Text truckInstanceId,
                                                                   Text characterInstanceId)
    : PlayFabId(std::move(playFabId)),
      TruckInstanceId(std::move(truckInstanceId)),
      CharacterInstanceId(std::move(characterInstanceId)) {}

MODELS_JSON_CODEC(MultiplayerTruckCharacterRequest);

}  // namespace MAVO3::Server::Domain::Models
