/*
 * Converts a room-join notice to and from its payload, and keeps a copy of the bytes it last
 * encoded.
 */
#include "net/data/message/response/JoinedRoomBroadcast.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Response {

// The parameter order is not the wire order: here the actor number follows both texts, while in
// the payload it precedes them.
JoinedRoomBroadcast::JoinedRoomBroadcast(std::int32_t connectionId, std::string_view playFabId,
                                         std::string_view displayName, std::int32_t actorNumber, std::int32_t roomId)
    : ConnectionId(connectionId), ActorNumber(actorNumber), PlayFabId(playFabId), DisplayName(displayName), RoomId(roomId) {}

JoinedRoomBroadcast JoinedRoomBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    JoinedRoomBroadcast message;
    message.ConnectionId = reader.ReadInt32();
    message.ActorNumber = reader.ReadInt32();
    std::size_t at = reader.Offset();
    message.PlayFabId = DataTypes::ByteString::DeserializeAdvance(payload, at);
    message.DisplayName = DataTypes::ByteString::DeserializeAdvance(payload, at);
    // A second reader is needed because the texts moved only the local offset, not the first
    // reader.
    message.RoomId = WireReader(payload, at).ReadInt32();
    return message;
}

void JoinedRoomBroadcast::AppendPayload(std::vector<std::uint8_t>& out) {
    // Kept as an index, since appending can reallocate the vector and invalidate iterators.
    const std::size_t start = out.size();
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(ActorNumber);
    PlayFabId.AppendPayload(out);
    DisplayName.AppendPayload(out);
    writer.WriteInt32(RoomId);
    // Copies just this message: with 5 bytes already in the buffer, the copy starts at index 5.
    Data.assign(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

}  // namespace TorvenNet::Data::Message::Response
