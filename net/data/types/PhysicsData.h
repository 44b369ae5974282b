#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/data/ISyncData.h"
#include "net/data/types/Vector3.h"

namespace TorvenNet::Data::DataTypes {

// The velocities of a replicated body: 24 bytes, velocity X, Y, Z then angular velocity X, Y, Z. The frame
// decoder has no reader for it: a received one yields no message.
struct PhysicsData final : ISyncData {
    static constexpr std::size_t ByteLength = 24;

    Vector3 Velocity;
    Vector3 AngularVelocity;
    // The last encoding.
    std::array<std::uint8_t, ByteLength> Data{};

    PhysicsData() = default;
    PhysicsData(Vector3 velocity, Vector3 angularVelocity);

    MessageType Type() const override { return MessageType::PhysicsMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return ByteLength; }
};

}  // namespace TorvenNet::Data::DataTypes
