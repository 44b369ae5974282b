#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace TorvenNet::Data::DataTypes {

// A position or velocity on the wire: X, Y, Z as three floats (12 bytes).
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }

    // Exact component-wise equality (a NaN equals a NaN), unlike == which allows for rounding.
    bool Equals(const Vector3& other) const;
    std::int32_t GetHashCode() const;
    // "(X, Y, Z)", each in its shortest round-trip form.
    std::string ToString() const;
};

// Within 0.001 on each axis; false when a component is NaN. Inline: every received state is compared with the
// empty one.
inline bool operator==(const Vector3& a, const Vector3& b) {
    constexpr float tolerance = 0.001f;
    return std::fabs(a.X - b.X) < tolerance && std::fabs(a.Y - b.Y) < tolerance && std::fabs(a.Z - b.Z) < tolerance;
}

}  // namespace TorvenNet::Data::DataTypes
