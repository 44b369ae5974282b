#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The answer to a create request: the new room's id, the creator's actor number, success (byte form).
struct CreateRoomResponse final : IConvertable {
    std::int32_t RoomID = 0;
    std::int32_t ActorNumber = 0;
    bool Success = false;

    CreateRoomResponse() = default;
    CreateRoomResponse(std::int32_t roomID, std::int32_t actorNumber, bool success)
        : RoomID(roomID), ActorNumber(actorNumber), Success(success) {}

    static CreateRoomResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::CreateRoomResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return 9; }
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
