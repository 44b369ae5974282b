/*
 * Builds a lobby player record from separate values or from a client's wire record; either way the
 * record keeps its own strings.
 */
#include "multiplayer/RuntimePlayer.h"

#include <utility>

#include "net/data/types/ClientData.h"

namespace TorvenNet_::Management::Lobby::Runtime {

RuntimePlayer::RuntimePlayer(int connectionId, int actorNumber, std::string playFabId, std::string displayName,
                             std::string truckInstanceId, std::string characterInstanceId, bool isMaster,
                             std::uint8_t /*playerType*/, bool isReady)
    : ConnectionId(connectionId),
      ActorNumber(actorNumber),
      PlayFabId(std::move(playFabId)),
      DisplayName(std::move(displayName)),
      TruckInstanceId(std::move(truckInstanceId)),
      CharacterInstanceId(std::move(characterInstanceId)),
      IsMaster(isMaster),
      IsReady(isReady) {}

// Sets only the ids and names: the truck and character ids stay empty and both flags false.
// RuntimeRoom fills in IsMaster afterwards, once it knows the master's connection id.
RuntimePlayer::RuntimePlayer(const TorvenNet::Data::DataTypes::ClientData& client)
    : ConnectionId(client.ConnectionId),
      ActorNumber(client.ActorNumber),
      PlayFabId(client.PlayFabId.ToString()),
      DisplayName(client.DisplayName.ToString()) {}

}  // namespace TorvenNet_::Management::Lobby::Runtime
