/*
 * Handles a lobby entry request without fields: decoding never inspects the bytes, and encoding
 * leaves the buffer unchanged.
 */
#include "net/data/message/request/lobby/JoinLobbyRequest.h"

namespace TorvenNet::Data::Message::Request::Lobby {

JoinLobbyRequest JoinLobbyRequest::Deserialize(std::span<const std::uint8_t>) { return {}; }

void JoinLobbyRequest::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message::Request::Lobby
