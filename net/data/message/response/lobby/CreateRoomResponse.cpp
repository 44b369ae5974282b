/*
 * Converts the answer to a room creation to and from 9 bytes: two 32-bit numbers, then the success
 * byte.
 */
#include "net/data/message/response/lobby/CreateRoomResponse.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response::Lobby {

CreateRoomResponse CreateRoomResponse::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    const std::int32_t roomId = reader.ReadInt32();
    const std::int32_t actorNumber = reader.ReadInt32();
    // Only one read is left for the call, so the open evaluation order of arguments cannot mix up
    // the fields.
    return CreateRoomResponse(roomId, actorNumber, reader.ReadBoolByte());
}

void CreateRoomResponse::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(RoomID);
    writer.WriteInt32(ActorNumber);
    writer.WriteBoolByte(Success);
}

}  // namespace TorvenNet::Data::Message::Response::Lobby
