// The records of models/online/ through the round-trip checks of RecordRoundTrip.h.

#include "RecordRoundTrip.h"

#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/MultiplayerTruckCharacterRequest.h"
#include "models/online/MultiplayerTruckCharacterResponse.h"
#include "models/online/PlayerOnlineInstance.h"
#include "models/online/PlayerTruckBarBullData.h"
#include "models/online/PlayerTruckBodyKitData.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "models/online/PlayerTruckWindowTintData.h"
#include "models/online/RandomPlayer.h"
#include "models/online/RandomPlayerAIRequest.h"
#include "models/online/RandomPlayerAIResponse.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKitData.h"

namespace record_round_trip {

const bool kOnlineRegistered = RegisterRecords<
    MultiplayerCharacter, MultiplayerTruck, MultiplayerTruckCharacterRequest, MultiplayerTruckCharacterResponse,
    PlayerOnlineInstance, PlayerTruckBarBullData, PlayerTruckBodyKitData, PlayerTruckPaintData, PlayerTruckRimData,
    PlayerTruckVinylData, PlayerTruckWindowTintData, RandomPlayer, RandomPlayerAIRequest, RandomPlayerAIResponse>(__FILE__, __LINE__);

}  // namespace record_round_trip
