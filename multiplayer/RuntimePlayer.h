#pragma once

#include <string>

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
};

}  // namespace TorvenNet_::Management::Lobby::Runtime
