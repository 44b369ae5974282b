/*
 * Carries the connection and room ids that report a player as ready. Its fields match those of
 * PlayerNotReadyRequest, so only the message type tells the two apart.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Marks the player ready in the room. Payload: connection id, room id.
struct PlayerReadyRequest final : IConvertable {
    std::int32_t ConnectionId = 0;
    std::int32_t RoomId = 0;

    PlayerReadyRequest() = default;
    PlayerReadyRequest(std::int32_t connectionId, std::int32_t roomId) : ConnectionId(connectionId), RoomId(roomId) {}

    static PlayerReadyRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayerReadyRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Two 32-bit ids, 4 + 4 bytes; a further payload field changes this sum.
    std::size_t PayloadSizeHint() const override { return 8; }
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
