#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/RuntimePlayer.h"
#include "net/data/types/ClientDataList.h"
#include "net/data/types/lobby/RoomType.h"

namespace TorvenNet::Data::DataTypes::Lobby {
struct RoomData;
}

namespace TorvenNet_::Management::Lobby::Runtime {

// A room as the lobby and the online game keep it. The password stays in this record in memory only.
struct RuntimeRoom {
    int RoomId = -1;
    int MasterId = 0;
    int MaximumPlayerCount = 0;
    std::string RoomName;
    std::string Password;
    TorvenNet::Data::DataTypes::Lobby::RoomType RoomType = TorvenNet::Data::DataTypes::Lobby::RoomType::TruckRoom;
    bool IsGameStarted = false;
    bool IsStatic = false;
    // A room built from a wire record shares that record's client list: a player added here is in the
    // wire record too.
    std::shared_ptr<TorvenNet::Data::DataTypes::ClientDataList> PlayerList =
        std::make_shared<TorvenNet::Data::DataTypes::ClientDataList>();
    std::vector<RuntimePlayer> RuntimePlayers;

    RuntimeRoom() = default;
    // The master is the first client; a room record without clients names it by its root player.
    explicit RuntimeRoom(std::shared_ptr<TorvenNet::Data::DataTypes::Lobby::RoomData> room);
};

}  // namespace TorvenNet_::Management::Lobby::Runtime
