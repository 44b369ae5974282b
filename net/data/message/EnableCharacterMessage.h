#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/TransformData.h"

namespace TorvenNet::Data::Message {

// A player's on-foot character is shown where it stands: connection id, actor number, then its transform
// (44 bytes in all).
struct EnableCharacterMessage final : IConvertable {
    std::int32_t ConnectionId = 0;
    std::int32_t ActorNumber = 0;
    DataTypes::TransformData CharacterTransform;

    EnableCharacterMessage() = default;
    EnableCharacterMessage(std::int32_t connectionId, std::int32_t actorNumber,
                           const DataTypes::TransformData& transformData)
        : ConnectionId(connectionId), ActorNumber(actorNumber), CharacterTransform(transformData) {}

    // The transform is read with the transform's own length rules (a short one reads as the identity).
    static EnableCharacterMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::EnableCharacter; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return 8 + DataTypes::TransformData::ByteLength; }
};

}  // namespace TorvenNet::Data::Message
