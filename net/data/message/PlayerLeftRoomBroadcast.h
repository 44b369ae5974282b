/*
 * Models a message whose whole payload is one integer, converted in both directions and tagged
 * with its message type.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// A player left the room. Payload: the player's connection id.
struct PlayerLeftRoomBroadcast final : IConvertable {
    std::int32_t ConnectionId = 0;

    PlayerLeftRoomBroadcast() = default;
    // Explicit, so a bare integer does not turn into this message by implicit conversion.
    explicit PlayerLeftRoomBroadcast(std::int32_t connectionId) : ConnectionId(connectionId) {}

    static PlayerLeftRoomBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayerLeftRoomBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Matches the single 4-byte integer that AppendPayload writes.
    std::size_t PayloadSizeHint() const override { return 4; }
};

}  // namespace TorvenNet::Data::Message
