/*
 * Gives float components matching rules for equality and hashing, and a culture-free text form.
 */
#include "net/data/types/FloatValue.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace TorvenNet::Data::DataTypes::FloatValue {

bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::int32_t Hash(float value) {
    // Without this test -0 would hash by its sign bit and differ from +0, although Same treats
    // them as equal.
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return std::bit_cast<std::int32_t>(0x7FC00000u);
    return std::bit_cast<std::int32_t>(value);
}

std::string RoundTripText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminator, so the end pointer it returns bounds the text.
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace TorvenNet::Data::DataTypes::FloatValue
