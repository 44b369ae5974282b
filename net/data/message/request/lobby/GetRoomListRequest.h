#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks for the room list. Its payload is empty.
struct GetRoomListRequest final : IConvertable {
    // Whatever payload arrives is ignored.
    static GetRoomListRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::GetRoomListRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
