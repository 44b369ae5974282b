#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"
#include "net/data/types/ClientDataList.h"
#include "net/data/types/lobby/RoomType.h"

namespace TorvenNet::Data::DataTypes::Lobby {

// One room. The wire order differs from the field order: room id, name, password, max players, private
// flag, master's connection id, room type, game-started flag, static flag (the three flags in integer
// form), then the player list, which may hold at most 32 players.
struct RoomData final : IConvertable {
    // The encoding of a room with empty texts and no players.
    static constexpr std::size_t MinSize = 40;

    std::int32_t RoomId = 0;
    ByteString Name;
    std::int32_t MaxPlayers = 0;
    ClientDataList Clients;
    Lobby::RoomType RoomType{};
    bool IsPrivate = false;
    // The join password; empty for a room without one.
    ByteString Password;
    // The connection id of the room's master.
    std::int32_t RootPlayerId = 0;
    bool IsGameStarted = false;
    bool IsStatic = false;

    RoomData() = default;
    // Texts become ByteString values (blank ones ""); the player list starts empty.
    RoomData(std::int32_t roomId, std::string_view name, std::string_view password, std::int32_t maxPlayers,
             bool isPrivate, Lobby::RoomType roomType, std::int32_t rootPlayerId, bool isGameStarted, bool isStatic);

    // Reads a room from the start of `data`.
    static RoomData Deserialize(std::span<const std::uint8_t> data);

    MessageType Type() const override { return MessageType::RoomData; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::DataTypes::Lobby
