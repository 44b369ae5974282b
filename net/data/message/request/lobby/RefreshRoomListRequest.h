#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks for the room list again. Its payload is empty.
struct RefreshRoomListRequest final : IConvertable {
    // Whatever payload arrives is ignored.
    static RefreshRoomListRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::RefreshRoomListRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
