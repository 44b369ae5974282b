#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/RoomTime.h"

namespace TorvenNet::Data::Message {

// The room master's start of the room's game, passed on to every client of the room: the room id, then
// the game clock (16 bytes).
struct StartRoomMessage final : IConvertable {
    std::int32_t RoomId = 0;
    DataTypes::RoomTime RoomTime;

    StartRoomMessage() = default;
    StartRoomMessage(std::int32_t roomId, const DataTypes::RoomTime& roomTime) : RoomId(roomId), RoomTime(roomTime) {}

    static StartRoomMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::StartRoomMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return 4 + DataTypes::RoomTime::ByteLength; }
};

}  // namespace TorvenNet::Data::Message
