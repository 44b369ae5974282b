/*
 * Joins a leading 32-bit id to a room record that encodes and parses itself.
 */
#include "net/data/message/RoomDataBroadcast.h"

#include <stdexcept>

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

RoomDataBroadcast RoomDataBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // Read before ReadToEnd, which must start behind the id.
    const std::int32_t roomId = reader.ReadInt32();
    return RoomDataBroadcast(
        roomId, std::make_shared<DataTypes::Lobby::RoomData>(DataTypes::Lobby::RoomData::Deserialize(reader.ReadToEnd())));
}

void RoomDataBroadcast::AppendPayload(std::vector<std::uint8_t>& out) {
    // Checked before the id is written, so a failure leaves no half-written payload in out.
    if (!RoomData) throw std::invalid_argument("RoomDataBroadcast: the room record is null");
    WireWriter(out).WriteInt32(RoomId);
    RoomData->AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message
