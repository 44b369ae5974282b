/*
 * Handles a request without fields: decoding returns a default object without looking at the
 * bytes, and encoding appends nothing.
 */
#include "net/data/message/request/lobby/GetRoomListRequest.h"

namespace TorvenNet::Data::Message::Request::Lobby {

GetRoomListRequest GetRoomListRequest::Deserialize(std::span<const std::uint8_t>) { return {}; }

void GetRoomListRequest::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message::Request::Lobby
