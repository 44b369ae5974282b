/*
 * Encodes an entity as one fixed-size block and reads it back, with the type in front so that a
 * reader can stop early. Deserialize only forwards to the reading constructor.
 */
#include "net/data/types/NetworkEntityData.h"


#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

NetworkEntityData::NetworkEntityData(DataTypes::EntityDataType type) : EntityDataType(type) {}

NetworkEntityData::NetworkEntityData(std::int32_t connectionId, std::int32_t roomId, DataTypes::EntityDataType type,
                                     const DataTypes::TransformData& transformData)
    : ConnectionId(connectionId), RoomId(roomId), EntityDataType(type), TransformData(transformData) {}

NetworkEntityData::NetworkEntityData(std::span<const std::uint8_t> data, std::size_t offset) {
    WireReader reader(data, offset);
    EntityDataType = static_cast<DataTypes::EntityDataType>(reader.ReadInt32());
    // Stops before the ids are read, leaving them at 0 and the transform at its default, so 4
    // bytes are enough for this case.
    if (EntityDataType == DataTypes::EntityDataType::Empty) return;
    ConnectionId = reader.ReadInt32();
    RoomId = reader.ReadInt32();
    std::size_t at = reader.Offset();
    TransformData.ReadFrom(data, at);
}

NetworkEntityData NetworkEntityData::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    return NetworkEntityData(data, offset);
}

void NetworkEntityData::AppendPayload(std::vector<std::uint8_t>& out) {
    // Sent every physics step by every truck: written in place, in one piece.
    const std::size_t start = out.size();
    // Grows the buffer once, before the pointer is taken, since a later resize could move the
    // storage. The type goes to bytes 0 to 3, the connection id to 4 to 7, the room id to 8 to 11,
    // and the transform starts at 12.
    out.resize(start + FullSize);
    std::uint8_t* at = out.data() + start;
    WireWriter::StoreInt32(at, static_cast<std::int32_t>(EntityDataType));
    WireWriter::StoreInt32(at + 4, ConnectionId);
    WireWriter::StoreInt32(at + 8, RoomId);
    // Written twice rather than copied: reading back what was just written costs more than writing it.
    TransformData.EncodeTo(at + 12);
    TransformData.Encode();
}

}  // namespace TorvenNet::Data::DataTypes
