/*
 * Wraps a room list as a message, so that the list type itself needs no message type.
 */
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/lobby/RoomList.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The rooms, the answer to a room list or room search request.
struct RoomListResponse final : IConvertable {
    // The field shares its type's name, so the type is written with its namespace here and in the
    // constructor.
    DataTypes::Lobby::RoomList RoomList;

    RoomListResponse() = default;
    explicit RoomListResponse(DataTypes::Lobby::RoomList roomList) : RoomList(std::move(roomList)) {}

    static RoomListResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::RoomListResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
