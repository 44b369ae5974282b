#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/ISyncData.h"
#include "net/data/types/AnimatorParameter.h"

namespace TorvenNet::Data::Message {

// The animator state of one character: connection id, room id, then the parameter entries to the end.
struct AnimatorData final : ISyncData {
    std::int32_t ConnectionId = 0;
    std::int32_t RoomId = 0;
    DataTypes::AnimatorParameter Parameter;
    // Length and bytes of the last encoding.
    std::int32_t ByteLength = 0;
    std::vector<std::uint8_t> Data;

    static AnimatorData Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::AnimatorData; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

// Compares the parameter lists (see AnimatorParameter's ==).
bool operator==(const AnimatorData& a, const AnimatorData& b);

}  // namespace TorvenNet::Data::Message
