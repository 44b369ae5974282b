/*
 * Carries the connection and room ids that withdraw a player's readiness, and converts them to and
 * from payload bytes. The connection id comes first here, while LeaveRoomRequest puts the room id
 * first.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Marks the player not ready in the room. Payload: connection id, room id.
struct PlayerNotReadyRequest final : IConvertable {
    std::int32_t ConnectionId = 0;
    std::int32_t RoomId = 0;

    PlayerNotReadyRequest() = default;
    PlayerNotReadyRequest(std::int32_t connectionId, std::int32_t roomId) : ConnectionId(connectionId), RoomId(roomId) {}

    static PlayerNotReadyRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayerNotReadyRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Two 32-bit ids at 4 bytes each give 8.
    std::size_t PayloadSizeHint() const override { return 8; }
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
