/*
 * Handles a refresh request without fields: decoding returns a default object whatever bytes
 * arrive, and encoding appends nothing.
 */
#include "net/data/message/request/lobby/RefreshRoomListRequest.h"

namespace TorvenNet::Data::Message::Request::Lobby {

RefreshRoomListRequest RefreshRoomListRequest::Deserialize(std::span<const std::uint8_t>) { return {}; }

void RefreshRoomListRequest::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message::Request::Lobby
