#pragma once

#include <memory>
#include <vector>

#include "models/online/RandomPlayer.h"
#include "multiplayer/RuntimePlayer.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/ClientDataList.h"

namespace TorvenNet_::Management::Lobby {

// Conversions between the lobby's runtime records and the wire records.
struct NetworkLobbyExtensions {
    static Runtime::RuntimePlayer ToRuntimePlayer(const TorvenNet::Data::DataTypes::ClientData& client);
    // Room id -1: the wire record of a player outside any room.
    static std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> ToClientData(const Runtime::RuntimePlayer& player);
    // Every player of the list but the local one, in list order.
    static std::vector<MAVO3::Server::Domain::Models::RandomPlayer> ToRandomPlayerList(
        const TorvenNet::Data::DataTypes::ClientDataList& clients);
};

}  // namespace TorvenNet_::Management::Lobby
