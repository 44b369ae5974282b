/*
 * Reads and writes one player record, with the two texts in the middle and fixed-size fields on
 * both sides. Deserialize gathers the fields in wire order, raises the shared event if a text is
 * blank, then builds the record through the public constructor. AppendPayload must keep the same
 * field order.
 */
#include "net/data/types/ClientData.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

// Both integers and both texts can be swapped without a compile error, and the order here differs
// from the wire: name, connection id, backend id, actor number.
ClientData::ClientData(std::string_view name, std::int32_t connectionId, std::string_view playFabId,
                       std::int32_t actorNumber)
    : ConnectionId(connectionId), ActorNumber(actorNumber), DisplayName(name), PlayFabId(playFabId) {}

ClientData ClientData::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    WireReader reader(data, offset);
    const std::int32_t connectionId = reader.ReadInt32();
    const std::int32_t actorNumber = reader.ReadInt32();
    std::size_t at = reader.Offset();
    // Each call moves `at` past its text, so these two lines must stay in wire order.
    const ByteString displayName = ByteString::DeserializeAdvance(data, at);
    const ByteString playFabId = ByteString::DeserializeAdvance(data, at);
    reader = WireReader(data, at);
    const bool isReady = reader.ReadBoolByte();
    const std::int32_t roomId = reader.ReadInt32();

    if (playFabId.IsNullOrEmpty() || displayName.IsNullOrEmpty()) ClientDataNullEvent.Call(connectionId);

    // The texts are encoded afresh from their decoded values, so a name of white space only
    // becomes "" in the record even though it came with its blanks.
    ClientData record(displayName.Value(), connectionId, playFabId.Value(), actorNumber);
    record.IsReady = isReady;
    record.RoomId = roomId;
    return record;
}

void ClientData::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(ActorNumber);
    DisplayName.AppendPayload(out);
    PlayFabId.AppendPayload(out);
    writer.WriteBoolByte(IsReady);
    writer.WriteInt32(RoomId);
}

std::size_t ClientData::PayloadSizeHint() const {
    return 9 + static_cast<std::size_t>(DisplayName.ByteLength()) + static_cast<std::size_t>(PlayFabId.ByteLength());
}

}  // namespace TorvenNet::Data::DataTypes
