/*
 * Holds what a client sends to open a room and converts it to and from payload bytes. The
 * constructor takes its arguments in wire order.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"
#include "net/data/types/lobby/RoomType.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks for a new room: name, password (empty for none), most players, room type.
struct CreateRoomRequest final : IConvertable {
    DataTypes::ByteString RoomName;
    DataTypes::ByteString Password;
    std::int32_t MaxPlayers = 0;
    // Empty braces give the enum the value 0, so a default-built request never holds an
    // indeterminate room type.
    DataTypes::Lobby::RoomType RoomType{};

    CreateRoomRequest() = default;
    CreateRoomRequest(std::string_view roomName, std::string_view password, std::int32_t maxPlayers,
                      DataTypes::Lobby::RoomType roomType);

    static CreateRoomRequest Deserialize(std::span<const std::uint8_t> payload);

    // The encoded length varies with the two texts, and PayloadSizeHint keeps the base behaviour.
    MessageType Type() const override { return MessageType::CreateRoomRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
