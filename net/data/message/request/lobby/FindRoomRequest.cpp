/*
 * Converts a room search to and from its payload, which is a single ByteString read from offset 0
 * and written by itself.
 */
#include "net/data/message/request/lobby/FindRoomRequest.h"

namespace TorvenNet::Data::Message::Request::Lobby {

FindRoomRequest FindRoomRequest::Deserialize(std::span<const std::uint8_t> payload) {
    return FindRoomRequest(DataTypes::ByteString::Deserialize(payload, 0));
}

void FindRoomRequest::AppendPayload(std::vector<std::uint8_t>& out) { Search.AppendPayload(out); }

}  // namespace TorvenNet::Data::Message::Request::Lobby
