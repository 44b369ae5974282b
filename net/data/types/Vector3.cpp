/*
 * Gives the three-float vector its exact comparison, hash and text, each built one component at a
 * time from the FloatValue helpers.
 */
#include "net/data/types/Vector3.h"

#include "net/data/types/FloatValue.h"

namespace TorvenNet::Data::DataTypes {

bool Vector3::Equals(const Vector3& other) const {
    return FloatValue::Same(X, other.X) && FloatValue::Same(Y, other.Y) && FloatValue::Same(Z, other.Z);
}

std::int32_t Vector3::GetHashCode() const {
    // Wrapping arithmetic, done unsigned.
    std::uint32_t hash = static_cast<std::uint32_t>(FloatValue::Hash(X));
    // Multiplying before each xor makes the order of the axes count: component hashes 1, 2 and 3
    // give 397 ^ 2 = 399, then 158403 ^ 3 = 158400.
    hash = (hash * 397u) ^ static_cast<std::uint32_t>(FloatValue::Hash(Y));
    hash = (hash * 397u) ^ static_cast<std::uint32_t>(FloatValue::Hash(Z));
    return static_cast<std::int32_t>(hash);
}

std::string Vector3::ToString() const {
    return "(" + FloatValue::RoundTripText(X) + ", " + FloatValue::RoundTripText(Y) + ", " +
           FloatValue::RoundTripText(Z) + ")";
}

}  // namespace TorvenNet::Data::DataTypes
