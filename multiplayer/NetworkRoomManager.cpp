#include "multiplayer/NetworkRoomManager.h"

#include "multiplayer/NetworkManager.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"

namespace TorvenNet_::Management::Lobby {

void NetworkRoomManager::OnCreated() { General::NetworkManager::Instance()->RoomManager = this; }

void NetworkRoomManager::SendGetRoomListMessage() {
    TorvenNet::Data::Message::Request::Lobby::GetRoomListRequest request;
    General::NetworkManager::Instance()->Send(request);
}

}  // namespace TorvenNet_::Management::Lobby
