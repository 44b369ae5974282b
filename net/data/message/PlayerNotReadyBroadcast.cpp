/*
 * Turns a single connection id into a payload and back.
 */
#include "net/data/message/PlayerNotReadyBroadcast.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

PlayerNotReadyBroadcast PlayerNotReadyBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return PlayerNotReadyBroadcast(reader.ReadInt32());
}

// Appends four bytes, low byte first: id 258 becomes 02 01 00 00.
void PlayerNotReadyBroadcast::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteInt32(ConnectionId); }

}  // namespace TorvenNet::Data::Message
