/*
 * Converts the answer to a leave request to and from a success byte followed by the 32-bit room
 * id.
 */
#include "net/data/message/response/lobby/LeaveRoomResponse.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response::Lobby {

LeaveRoomResponse LeaveRoomResponse::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // Read ahead of the call because argument order is open; the id starts only after this byte.
    const bool success = reader.ReadBoolByte();
    return LeaveRoomResponse(success, reader.ReadInt32());
}

void LeaveRoomResponse::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteBoolByte(Success);
    writer.WriteInt32(RoomId);
}

}  // namespace TorvenNet::Data::Message::Response::Lobby
