/*
 * Converts a four-byte payload to a connection id and back.
 */
#include "net/data/message/PlayerReadyBroadcast.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

PlayerReadyBroadcast PlayerReadyBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return PlayerReadyBroadcast(reader.ReadInt32());
}

// Appends at the end of out and leaves bytes already there in place.
void PlayerReadyBroadcast::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteInt32(ConnectionId); }

}  // namespace TorvenNet::Data::Message
