#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/lobby/RoomData.h"

namespace TorvenNet::Data::Message {

// A room's record: the room id, then the room record to the end of the payload.
struct RoomDataBroadcast final : IConvertable {
    std::int32_t RoomId = 0;
    std::shared_ptr<DataTypes::Lobby::RoomData> RoomData;

    RoomDataBroadcast() = default;
    RoomDataBroadcast(std::int32_t roomId, std::shared_ptr<DataTypes::Lobby::RoomData> roomData)
        : RoomId(roomId), RoomData(std::move(roomData)) {}

    static RoomDataBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::RoomDataBroadcast; }
    // Fails (std::invalid_argument) without a room record.
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
