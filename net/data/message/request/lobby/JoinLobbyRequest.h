#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks to enter the lobby. Its payload is empty.
struct JoinLobbyRequest final : IConvertable {
    // Whatever payload arrives is ignored.
    static JoinLobbyRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::JoinLobbyRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
