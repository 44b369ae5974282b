#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks to join a room: room id, the player's connection id, the password as a text (a blank one travels
// as length 0).
struct JoinRoomRequest final : IConvertable {
    std::int32_t RoomId = 0;
    std::int32_t PlayerId = 0;
    std::string Password;

    JoinRoomRequest() = default;
    JoinRoomRequest(std::int32_t roomId, std::int32_t playerId, std::string password)
        : RoomId(roomId), PlayerId(playerId), Password(std::move(password)) {}

    static JoinRoomRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::JoinRoomRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
