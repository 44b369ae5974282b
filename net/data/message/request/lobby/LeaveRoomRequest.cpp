/*
 * Converts a leave request to and from two 32-bit ids, room first.
 */
#include "net/data/message/request/lobby/LeaveRoomRequest.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Request::Lobby {

LeaveRoomRequest LeaveRoomRequest::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // C++ leaves the evaluation order of constructor arguments open, so reading both ids inside
    // the call could swap them.
    const std::int32_t roomId = reader.ReadInt32();
    return LeaveRoomRequest(roomId, reader.ReadInt32());
}

void LeaveRoomRequest::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(RoomId);
    writer.WriteInt32(PlayerId);
}

}  // namespace TorvenNet::Data::Message::Request::Lobby
