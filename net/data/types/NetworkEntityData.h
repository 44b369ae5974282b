#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/EntityDataType.h"
#include "net/data/types/TransformData.h"

namespace TorvenNet::Data::DataTypes {

// The replicated state of one entity of one player: sent every physics step by every truck.
//
// Always written as 48 bytes: the type first (although it is the third field), the connection id, the room
// id, then the transform. An Empty entity is read from its first 4 bytes alone.
struct NetworkEntityData final : IConvertable {
    static constexpr std::size_t FullSize = 48;
    static constexpr std::size_t EmptySize = 4;

    std::int32_t ConnectionId = 0;
    std::int32_t RoomId = 0;
    DataTypes::EntityDataType EntityDataType = DataTypes::EntityDataType::Empty;
    DataTypes::TransformData TransformData;

    // Ids 0 and an all-zero transform (rotation included).
    explicit NetworkEntityData(DataTypes::EntityDataType type = DataTypes::EntityDataType::Empty);
    NetworkEntityData(std::int32_t connectionId, std::int32_t roomId, DataTypes::EntityDataType type,
                      const DataTypes::TransformData& transformData);

    // Reads an entity at `offset`.
    NetworkEntityData(std::span<const std::uint8_t> data, std::size_t offset);
    static NetworkEntityData Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    MessageType Type() const override { return MessageType::NetworkEntity; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return FullSize; }
};

}  // namespace TorvenNet::Data::DataTypes
