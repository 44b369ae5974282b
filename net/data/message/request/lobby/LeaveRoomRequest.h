/*
 * Carries the room and player ids of a leave request and converts them to and from payload bytes.
 * The constructor, the fields and the payload share one order, room before player.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks to leave a room: room id, the player's connection id.
struct LeaveRoomRequest final : IConvertable {
    std::int32_t RoomId = 0;
    std::int32_t PlayerId = 0;

    LeaveRoomRequest() = default;
    LeaveRoomRequest(std::int32_t roomId, std::int32_t playerId) : RoomId(roomId), PlayerId(playerId) {}

    static LeaveRoomRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::LeaveRoomRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Two 32-bit ids at 4 bytes each give 8.
    std::size_t PayloadSizeHint() const override { return 8; }
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
