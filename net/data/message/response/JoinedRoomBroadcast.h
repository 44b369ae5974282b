#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Response {

// A player joined a room: connection id, actor number, backend id, display name, room id.
struct JoinedRoomBroadcast final : IConvertable {
    std::int32_t ConnectionId = 0;
    std::int32_t ActorNumber = 0;
    DataTypes::ByteString PlayFabId;
    DataTypes::ByteString DisplayName;
    std::int32_t RoomId = 0;
    // The last encoding.
    std::vector<std::uint8_t> Data;

    JoinedRoomBroadcast() = default;
    JoinedRoomBroadcast(std::int32_t connectionId, std::string_view playFabId, std::string_view displayName,
                        std::int32_t actorNumber, std::int32_t roomId);

    static JoinedRoomBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::ConnectionBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response
