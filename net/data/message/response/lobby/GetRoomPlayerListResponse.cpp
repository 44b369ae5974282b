/*
 * Converts a room's player list to and from its payload by handing the whole of it to
 * ClientDataList, starting at offset 0.
 */
#include "net/data/message/response/lobby/GetRoomPlayerListResponse.h"

namespace TorvenNet::Data::Message::Response::Lobby {

GetRoomPlayerListResponse GetRoomPlayerListResponse::Deserialize(std::span<const std::uint8_t> payload) {
    GetRoomPlayerListResponse response;
    response.PlayerList = DataTypes::ClientDataList::Deserialize(payload, 0);
    return response;
}

void GetRoomPlayerListResponse::AppendPayload(std::vector<std::uint8_t>& out) { PlayerList.AppendTo(out); }

}  // namespace TorvenNet::Data::Message::Response::Lobby
