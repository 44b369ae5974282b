/*
 * Converts the answer to a lobby request to and from its payload, a single byte that holds the
 * success flag.
 */
#include "net/data/message/response/lobby/JoinLobbyResponse.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response::Lobby {

JoinLobbyResponse JoinLobbyResponse::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return JoinLobbyResponse(reader.ReadBoolByte());
}

void JoinLobbyResponse::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteBoolByte(Success); }

}  // namespace TorvenNet::Data::Message::Response::Lobby
