/*
 * Reports whether entering the lobby succeeded and converts that flag to and from one payload
 * byte. A default-built answer means failure.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The answer to a lobby request: success (byte form).
struct JoinLobbyResponse final : IConvertable {
    bool Success = false;

    JoinLobbyResponse() = default;
    explicit JoinLobbyResponse(bool success) : Success(success) {}

    static JoinLobbyResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::JoinLobbyResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // The flag travels as one byte, not as a 32-bit number.
    std::size_t PayloadSizeHint() const override { return 1; }
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
