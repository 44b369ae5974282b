/*
 * Translates player records between the lobby's form, the wire form and the random-player list.
 * The functions keep no state; only the list conversion looks outside its arguments, asking the
 * network manager who the local player is.
 */
#include "multiplayer/NetworkLobbyExtensions.h"

#include "multiplayer/NetworkManager.h"

namespace TorvenNet_::Management::Lobby {

Runtime::RuntimePlayer NetworkLobbyExtensions::ToRuntimePlayer(const TorvenNet::Data::DataTypes::ClientData& client) {
    return Runtime::RuntimePlayer(client);
}

std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> NetworkLobbyExtensions::ToClientData(
    const Runtime::RuntimePlayer& player) {
    auto client = std::make_shared<TorvenNet::Data::DataTypes::ClientData>(player.DisplayName, player.ConnectionId,
                                                                           player.PlayFabId, player.ActorNumber);
    client->RoomId = -1;
    // The constructor above takes no ready flag, so it has to be carried over separately.
    client->IsReady = player.IsReady;
    return client;
}

std::vector<MAVO3::Server::Domain::Models::RandomPlayer> NetworkLobbyExtensions::ToRandomPlayerList(
    const TorvenNet::Data::DataTypes::ClientDataList& clients) {
    using General::NetworkManager;
    const std::string local = NetworkManager::Exists() ? NetworkManager::Instance()->LocalClientData->PlayFabId.ToString()
                                                       : std::string();
    std::vector<MAVO3::Server::Domain::Models::RandomPlayer> players;
    for (const auto& client : clients.ClientDatas) {
        // Players are compared by backend id, not by connection id. With the local player B, a
        // list of A, B, null, C gives A, C.
        if (!client || client->PlayFabId.ToString() == local) continue;
        players.emplace_back(client->PlayFabId.ToString(), client->DisplayName.ToString());
    }
    return players;
}

}  // namespace TorvenNet_::Management::Lobby
