#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/lobby/RoomData.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The answer to a join request: success (byte form), room id, actor number, then the room record when
// there is one. A refusal carries no room and is exactly 9 bytes.
struct JoinRoomResponse final : IConvertable {
    static constexpr std::size_t RefusalSize = 9;

    bool Success = false;
    std::int32_t RoomId = 0;
    std::int32_t ActorNumber = 0;
    // Null when the answer carries no room.
    std::shared_ptr<DataTypes::Lobby::RoomData> RoomData;

    JoinRoomResponse() = default;
    JoinRoomResponse(std::int32_t roomId, std::int32_t actorNumber, std::shared_ptr<DataTypes::Lobby::RoomData> roomData,
                     bool success)
        : Success(success), RoomId(roomId), ActorNumber(actorNumber), RoomData(std::move(roomData)) {}

    // Bytes after the first 9 are read as the room.
    static JoinRoomResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::JoinRoomResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
