/*
 * Encodes and decodes a payload of one 32-bit integer.
 */
#include "net/data/message/PlayerLeftRoomBroadcast.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

PlayerLeftRoomBroadcast PlayerLeftRoomBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return PlayerLeftRoomBroadcast(reader.ReadInt32());
}

// The temporary writer keeps a reference to out, so the bytes outlive it.
void PlayerLeftRoomBroadcast::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteInt32(ConnectionId); }

}  // namespace TorvenNet::Data::Message
