/*
 * Compares, hashes and prints a rotation by applying the shared float rules to each component.
 */
#include "net/data/types/Quaternion.h"

#include "net/data/types/FloatValue.h"

namespace TorvenNet::Data::DataTypes {

bool Quaternion::Equals(const Quaternion& other) const {
    return FloatValue::Same(X, other.X) && FloatValue::Same(Y, other.Y) && FloatValue::Same(Z, other.Z) &&
           FloatValue::Same(W, other.W);
}

// Agrees with Equals, not with ==: rotations within the tolerance may hash differently. The
// arithmetic is unsigned so that overflow wraps. For the identity, X, Y and Z leave 0, so the
// result is just the hash of W.
std::int32_t Quaternion::GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(FloatValue::Hash(X));
    hash = (hash * 397u) ^ static_cast<std::uint32_t>(FloatValue::Hash(Y));
    hash = (hash * 397u) ^ static_cast<std::uint32_t>(FloatValue::Hash(Z));
    hash = (hash * 397u) ^ static_cast<std::uint32_t>(FloatValue::Hash(W));
    return static_cast<std::int32_t>(hash);
}

std::string Quaternion::ToString() const {
    return "(" + FloatValue::RoundTripText(X) + ", " + FloatValue::RoundTripText(Y) + ", " +
           FloatValue::RoundTripText(Z) + ", " + FloatValue::RoundTripText(W) + ")";
}

}  // namespace TorvenNet::Data::DataTypes
