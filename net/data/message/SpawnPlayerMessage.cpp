/*
 * Builds, decodes and encodes the player announcement. Three fixed 32-bit integers come first,
 * read through a reader; the two strings behind them vary in length, so decoding tracks their
 * position in an offset passed from one to the next.
 */
#include "net/data/message/SpawnPlayerMessage.h"

#include <utility>

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

SpawnPlayerMessage::SpawnPlayerMessage(std::int32_t roomId, std::int32_t connectionId, std::int32_t actorNumber,
                                       DataTypes::ByteString playFabId, DataTypes::ByteString displayName)
    : RoomId(roomId),
      ConnectionId(connectionId),
      ActorNumber(actorNumber),
      PlayFabId(std::move(playFabId)),
      DisplayName(std::move(displayName)) {}

SpawnPlayerMessage SpawnPlayerMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    SpawnPlayerMessage message;
    message.RoomId = reader.ReadInt32();
    message.ConnectionId = reader.ReadInt32();
    message.ActorNumber = reader.ReadInt32();
    // The first DeserializeAdvance has to leave at behind its string, because the second starts
    // there; the call order therefore fixes which string is which.
    std::size_t at = reader.Offset();
    message.PlayFabId = DataTypes::ByteString::DeserializeAdvance(payload, at);
    message.DisplayName = DataTypes::ByteString::DeserializeAdvance(payload, at);
    return message;
}

void SpawnPlayerMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(RoomId);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(ActorNumber);
    PlayFabId.AppendPayload(out);
    DisplayName.AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message
