/*
 * Holds the two integers of the hide message and ties them to its message type; Deserialize builds
 * an instance from a payload and AppendPayload adds the same fields to a buffer.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// A player's on-foot character is hidden: connection id and actor number.
struct DisableCharacterMessage final : IConvertable {
    std::int32_t ConnectionId = 0;
    std::int32_t ActorNumber = 0;

    DisableCharacterMessage() = default;
    DisableCharacterMessage(std::int32_t connectionId, std::int32_t actorNumber)
        : ConnectionId(connectionId), ActorNumber(actorNumber) {}

    static DisableCharacterMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::DisableCharacter; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Two 4-byte integers, 4 + 4 = 8; a field added to AppendPayload changes this sum.
    std::size_t PayloadSizeHint() const override { return 8; }
};

}  // namespace TorvenNet::Data::Message
