#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks for the players of the room. Its payload must be empty.
struct GetRoomPlayerListRequest final : IConvertable {
    // A non-empty payload fails with UnexpectedPayload.
    static GetRoomPlayerListRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::GetRoomPlayerListRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
