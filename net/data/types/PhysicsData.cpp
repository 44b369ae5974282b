/*
 * Appends two velocities as six floats and keeps a copy of those bytes in Data, which changes only
 * when AppendPayload runs.
 */
#include "net/data/types/PhysicsData.h"

#include <algorithm>

#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

PhysicsData::PhysicsData(Vector3 velocity, Vector3 angularVelocity)
    : Velocity(velocity), AngularVelocity(angularVelocity) {}

void PhysicsData::AppendPayload(std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    WireWriter writer(out);
    writer.WriteFloat(Velocity.X);
    writer.WriteFloat(Velocity.Y);
    writer.WriteFloat(Velocity.Z);
    writer.WriteFloat(AngularVelocity.X);
    writer.WriteFloat(AngularVelocity.Y);
    writer.WriteFloat(AngularVelocity.Z);
    // A start index survives reallocation during the writes, unlike an iterator. With 10 bytes
    // already in `out`, bytes 10 to 33 are copied.
    std::copy_n(out.begin() + static_cast<std::ptrdiff_t>(start), ByteLength, Data.begin());
}

}  // namespace TorvenNet::Data::DataTypes
