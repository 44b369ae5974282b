#pragma once

#include <cstdint>
#include <string>

// How the wire vector and rotation compare, hash and print their float components.
namespace TorvenNet::Data::DataTypes::FloatValue {

// Exact equality in which a NaN equals a NaN (and +0 equals -0).
bool Same(float a, float b);

// 0 for +0 and -0, one value for every NaN (so that Same values hash alike), else the bit pattern read as
// a signed 32-bit integer.
std::int32_t Hash(float value);

// The shortest text that reads back as the same float: "1", "0.5", "1E+10", "NaN", "Infinity".
std::string RoundTripText(float value);

}  // namespace TorvenNet::Data::DataTypes::FloatValue
