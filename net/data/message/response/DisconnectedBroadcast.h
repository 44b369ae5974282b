/*
 * Carries the connection id of a player who dropped out and converts it to and from payload bytes.
 * A default-built notice holds id 0.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Response {

// A player lost the connection: their connection id.
struct DisconnectedBroadcast final : IConvertable {
    std::int32_t ConnectionId = 0;

    DisconnectedBroadcast() = default;
    explicit DisconnectedBroadcast(std::int32_t connectionId) : ConnectionId(connectionId) {}

    static DisconnectedBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::DisconnectedBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // The single 32-bit id is the whole payload, hence 4 bytes.
    std::size_t PayloadSizeHint() const override { return 4; }
};

}  // namespace TorvenNet::Data::Message::Response
