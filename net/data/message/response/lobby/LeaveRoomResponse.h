/*
 * Carries the result of a leave request between its wire payload and a typed message, with a
 * failed result for room 0 as the default state.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The answer to a leave request: success (byte form), room id.
struct LeaveRoomResponse final : IConvertable {
    bool Success = false;
    std::int32_t RoomId = 0;

    LeaveRoomResponse() = default;
    LeaveRoomResponse(bool success, std::int32_t roomId) : Success(success), RoomId(roomId) {}

    static LeaveRoomResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::LeaveRoomResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // One byte for Success plus four for the 32-bit RoomId; a new field must raise this sum.
    std::size_t PayloadSizeHint() const override { return 5; }
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
