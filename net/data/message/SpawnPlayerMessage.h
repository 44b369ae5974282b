#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message {

// Announces a player to a static room: room id, connection id, actor number, backend id, display name.
struct SpawnPlayerMessage final : IConvertable {
    std::int32_t RoomId = 0;
    std::int32_t ConnectionId = 0;
    std::int32_t ActorNumber = 0;
    DataTypes::ByteString PlayFabId;
    DataTypes::ByteString DisplayName;

    SpawnPlayerMessage() = default;
    SpawnPlayerMessage(std::int32_t roomId, std::int32_t connectionId, std::int32_t actorNumber,
                       DataTypes::ByteString playFabId, DataTypes::ByteString displayName);

    static SpawnPlayerMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::SpawnPlayerMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
