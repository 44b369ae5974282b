#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::DataTypes {

// The game clock at the moment a room starts: 16 bytes, the hour of the day as a float, then day, month
// and year.
struct RoomTime final : IConvertable {
    static constexpr std::size_t ByteLength = 16;

    float Time = 0;
    std::int32_t Day = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;

    RoomTime() = default;
    RoomTime(float time, std::int32_t day, std::int32_t month, std::int32_t year);

    static RoomTime Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    MessageType Type() const override { return MessageType::RoomTime; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return ByteLength; }
};

}  // namespace TorvenNet::Data::DataTypes
