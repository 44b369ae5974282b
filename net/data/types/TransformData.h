#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/data/ISyncData.h"
#include "net/data/types/Quaternion.h"
#include "net/data/types/Vector3.h"

namespace TorvenNet::Data::DataTypes {

// Where a replicated object is: 36 bytes, the time (8), the position (12), then the rotation (16).
struct TransformData final : ISyncData {
    static constexpr std::size_t ByteLength = 36;

    Vector3 Position;
    Quaternion Rotation;
    // Every sender in this client writes 0.
    std::int64_t ServerTime = 0;
    // The last encoding.
    std::array<std::uint8_t, ByteLength> Data{};

    TransformData() = default;
    TransformData(Vector3 position, Quaternion rotation, std::int64_t serverTime);

    // Reads at `offset`, tolerating short input: with fewer than 20 bytes left nothing is read (time 0,
    // position 0, identity rotation); with 20 to 35 the time and position are read and the rotation stays the
    // identity. A rotation read as x = y = z = 0 becomes the identity.
    static TransformData Deserialize(std::span<const std::uint8_t> data, std::size_t offset);
    // The same, leaving `offset` after what was read (0, 20 or 36 bytes).
    static TransformData DeserializeAdvance(std::span<const std::uint8_t> data, std::size_t& offset);
    // The same read into this value, for records that hold a transform.
    void ReadFrom(std::span<const std::uint8_t> data, std::size_t& offset);

    MessageType Type() const override { return MessageType::TransformMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // Encodes into Data alone.
    void Encode() { EncodeTo(Data.data()); }
    // Writes the 36 bytes at `out`, leaving Data as it is.
    void EncodeTo(std::uint8_t* out) const;
    std::size_t PayloadSizeHint() const override { return ByteLength; }

    std::int32_t GetHashCode() const;
    // "Position:(x, y, z), Rotation:(x, y, z, w)".
    std::string ToString() const;
};

// Positions and rotations within 0.001 per component; the time is not compared.
bool operator==(const TransformData& a, const TransformData& b);

}  // namespace TorvenNet::Data::DataTypes
