/*
 * Converts a not-ready request to and from two 32-bit ids, connection first.
 */
#include "net/data/message/request/lobby/PlayerNotReadyRequest.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Request::Lobby {

PlayerNotReadyRequest PlayerNotReadyRequest::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // Kept in a local so that this read surely comes first; two reads as constructor arguments
    // could run in either order.
    const std::int32_t connectionId = reader.ReadInt32();
    return PlayerNotReadyRequest(connectionId, reader.ReadInt32());
}

void PlayerNotReadyRequest::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(RoomId);
}

}  // namespace TorvenNet::Data::Message::Request::Lobby
