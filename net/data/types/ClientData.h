#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "net/client/core/EventHandler.h"
#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"
#include "net/data/types/NetworkEntityData.h"

namespace TorvenNet::Data::DataTypes {

// One connected player as the server knows them. Encoded as the connection id, the actor number, the
// display name, the backend id (note: the name first here, while the messages that carry the two texts
// loose put the backend id first), the ready flag (byte form) and the room id: 21 bytes plus the texts.
struct ClientData final : IConvertable {
    // The encoding of a record with two empty texts.
    static constexpr std::size_t MinSize = 21;

    std::int32_t ConnectionId = 0;
    // The player's number within the room.
    std::int32_t ActorNumber = 0;
    ByteString DisplayName;
    ByteString PlayFabId;
    bool IsReady = false;
    // -1 while in no room.
    std::int32_t RoomId = -1;
    // Not on the wire.
    std::map<std::int32_t, NetworkEntityData> NetworkEntityDataDictionary;

    // Raised with the connection id when a record read from the wire has a blank display name or backend
    // id, so that a subscriber can ask the server for the full record. The record is delivered anyway.
    static inline Client::Core::EventHandler<std::int32_t> ClientDataNullEvent;

    ClientData() = default;
    // Blank texts become "".
    ClientData(std::string_view name, std::int32_t connectionId, std::string_view playFabId, std::int32_t actorNumber);

    static ClientData Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    MessageType Type() const override { return MessageType::ClientData; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override;
};

}  // namespace TorvenNet::Data::DataTypes
