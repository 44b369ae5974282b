/*
 * Supplies the room player's value constructor and JSON codec.
 */
#include "models/online/RandomPlayer.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The arguments are taken by value and then moved into the fields.
RandomPlayer::RandomPlayer(Text playFabId, Text displayName)
    : PlayFabId(std::move(playFabId)),
      DisplayName(std::move(displayName)) {}

MODELS_JSON_CODEC(RandomPlayer);

}  // namespace MAVO3::Server::Domain::Models
