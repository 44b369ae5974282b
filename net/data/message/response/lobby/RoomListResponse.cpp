/*
 * Converts between a payload and a room list message by handing both directions to the list type,
 * adding no bytes of its own around it.
 */
#include "net/data/message/response/lobby/RoomListResponse.h"

namespace TorvenNet::Data::Message::Response::Lobby {

RoomListResponse RoomListResponse::Deserialize(std::span<const std::uint8_t> payload) {
    return RoomListResponse(DataTypes::Lobby::RoomList(payload));
}

void RoomListResponse::AppendPayload(std::vector<std::uint8_t>& out) { RoomList.AppendTo(out); }

}  // namespace TorvenNet::Data::Message::Response::Lobby
