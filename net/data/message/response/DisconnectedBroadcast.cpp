/*
 * Converts a disconnect notice to and from its payload, one 32-bit connection id.
 */
#include "net/data/message/response/DisconnectedBroadcast.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response {

DisconnectedBroadcast DisconnectedBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return DisconnectedBroadcast(reader.ReadInt32());
}

// The temporary writer appends to the caller's buffer, so bytes already there stay in front.
void DisconnectedBroadcast::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteInt32(ConnectionId); }

}  // namespace TorvenNet::Data::Message::Response
