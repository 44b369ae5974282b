/*
 * Turns a wire room record into the lobby's room, with one player record for each client entry
 * that is present.
 */
#include "multiplayer/RuntimeRoom.h"

#include <utility>

#include "net/data/types/lobby/RoomData.h"

namespace TorvenNet_::Management::Lobby::Runtime {

// Without a record the room keeps its member defaults, such as RoomId -1.
RuntimeRoom::RuntimeRoom(std::shared_ptr<TorvenNet::Data::DataTypes::Lobby::RoomData> room) {
    if (!room) return;
    RoomId = room->RoomId;
    RoomName = room->Name.ToString();
    MaximumPlayerCount = room->MaxPlayers;
    Password = room->Password.ToString();
    RoomType = room->RoomType;
    IsGameStarted = room->IsGameStarted;
    IsStatic = room->IsStatic;
    // The pointer aims at the member but shares ownership of the whole record, which therefore
    // lives as long as the list is held.
    PlayerList = std::shared_ptr<TorvenNet::Data::DataTypes::ClientDataList>(room, &room->Clients);
    const auto& clients = PlayerList->ClientDatas;
    MasterId = !clients.empty() && clients.front() ? clients.front()->ConnectionId : room->RootPlayerId;
    for (const auto& client : clients) {
        if (!client) continue;
        RuntimePlayer player(*client);
        player.IsMaster = client->ConnectionId == MasterId;
        RuntimePlayers.push_back(std::move(player));
    }
}

}  // namespace TorvenNet_::Management::Lobby::Runtime
