/*
 * Converts a join request to and from its payload: two 32-bit ids, then the password as a
 * ByteString.
 */
#include "net/data/message/request/lobby/JoinRoomRequest.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Request::Lobby {

JoinRoomRequest JoinRoomRequest::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    JoinRoomRequest request;
    request.RoomId = reader.ReadInt32();
    request.PlayerId = reader.ReadInt32();
    // Two 4-byte reads leave the offset at 8, where the password starts; reading it before the ids
    // would decode the wrong bytes.
    request.Password = DataTypes::ByteString::Deserialize(payload, reader.Offset()).Value();
    return request;
}

void JoinRoomRequest::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(RoomId);
    writer.WriteInt32(PlayerId);
    DataTypes::ByteString(Password).AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message::Request::Lobby
