/*
 * Encodes and decodes a room id with a game clock behind it.
 */
#include "net/data/message/StartRoomMessage.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

StartRoomMessage StartRoomMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    const std::int32_t roomId = reader.ReadInt32();
    // Offset 4 is the size of the id just read, so the clock starts right after it.
    return StartRoomMessage(roomId, DataTypes::RoomTime::Deserialize(payload, 4));
}

void StartRoomMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter(out).WriteInt32(RoomId);
    RoomTime.AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message
