#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace TorvenNet::Data::DataTypes {

// A rotation on the wire: X, Y, Z, W as four floats (16 bytes).
//
// Built from components, a rotation whose X, Y and Z are all 0 becomes the identity (0, 0, 0, 1) whatever W
// is, so a zero rotation never travels as four zeros. The default value is all zero: that is the "no
// rotation yet" of an empty entity record, which the readers never produce.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w)
        : X(x), Y(y), Z(z), W(x == 0 && y == 0 && z == 0 ? 1.0f : w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Exact component-wise equality (a NaN equals a NaN), unlike == which allows for rounding.
    bool Equals(const Quaternion& other) const;
    std::int32_t GetHashCode() const;
    // "(X, Y, Z, W)", each in its shortest round-trip form.
    std::string ToString() const;
};

// Within 0.001 on each component, as positions compare, so a rotation that went over the wire and back
// equals the one sent; false when a component is NaN. Inline, as the vector's.
inline bool operator==(const Quaternion& a, const Quaternion& b) {
    constexpr float tolerance = 0.001f;
    return std::fabs(a.X - b.X) < tolerance && std::fabs(a.Y - b.Y) < tolerance && std::fabs(a.Z - b.Z) < tolerance &&
           std::fabs(a.W - b.W) < tolerance;
}

}  // namespace TorvenNet::Data::DataTypes
