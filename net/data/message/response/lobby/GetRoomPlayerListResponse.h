#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientDataList.h"

namespace TorvenNet::Data::Message::Response::Lobby {

// The players of a room, a player list without the 32-player limit.
struct GetRoomPlayerListResponse final : IConvertable {
    DataTypes::ClientDataList PlayerList;

    static GetRoomPlayerListResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::GetRoomPlayerListResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response::Lobby
