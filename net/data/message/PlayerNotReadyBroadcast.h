#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// A player of the room marked themselves not ready. Payload: the player's connection id.
struct PlayerNotReadyBroadcast final : IConvertable {
    std::int32_t ConnectionId = 0;

    PlayerNotReadyBroadcast() = default;
    explicit PlayerNotReadyBroadcast(std::int32_t connectionId) : ConnectionId(connectionId) {}

    static PlayerNotReadyBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayerNotReadyBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return 4; }
};

}  // namespace TorvenNet::Data::Message
