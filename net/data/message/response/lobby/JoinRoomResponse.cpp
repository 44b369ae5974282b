/*
 * Converts the answer to a join request to and from a 9-byte head and an optional room record.
 */
#include "net/data/message/response/lobby/JoinRoomResponse.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response::Lobby {

JoinRoomResponse JoinRoomResponse::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    JoinRoomResponse response;
    response.Success = reader.ReadBoolByte();
    response.RoomId = reader.ReadInt32();
    response.ActorNumber = reader.ReadInt32();
    // The leftover bytes decide, not Success: a 9-byte payload (1 + 4 + 4) leaves RoomData null,
    // while a longer one is decoded as a room.
    if (!reader.AtEnd())
        response.RoomData =
            std::make_shared<DataTypes::Lobby::RoomData>(DataTypes::Lobby::RoomData::Deserialize(reader.ReadToEnd()));
    return response;
}

void JoinRoomResponse::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteBoolByte(Success);
    writer.WriteInt32(RoomId);
    writer.WriteInt32(ActorNumber);
    if (RoomData) RoomData->AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message::Response::Lobby
