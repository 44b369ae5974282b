#pragma once

#include <cstdint>
#include <string>

namespace TorvenNet::Data::DataTypes {
struct ClientData;
}

// The game's own network layer. Its namespaces begin with an underscore and a capital letter, which C++
// reserves, so the underscore moves to the end: TorvenNet_.
namespace TorvenNet_::Management::Lobby::Runtime {

// A player of the current room as the lobby keeps it. -1 marks a connection and an actor the game server
// has not assigned yet.
struct RuntimePlayer {
    int ConnectionId = -1;
    int ActorNumber = -1;
    std::string PlayFabId;
    std::string DisplayName;
    std::string TruckInstanceId;
    std::string CharacterInstanceId;
    bool IsMaster = false;
    bool IsReady = false;

    RuntimePlayer() = default;
    // The player-type byte is what peers pass for a human player; the record has no use for it.
    RuntimePlayer(int connectionId, int actorNumber, std::string playFabId, std::string displayName,
                  std::string truckInstanceId, std::string characterInstanceId, bool isMaster,
                  std::uint8_t playerType, bool isReady);
    // The wire record's ready flag is the server's view of a past room, so the new record starts not ready.
    explicit RuntimePlayer(const TorvenNet::Data::DataTypes::ClientData& client);
};

}  // namespace TorvenNet_::Management::Lobby::Runtime
