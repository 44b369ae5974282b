/*
 * Builds and prints byte vectors so that tests can spell out expected frames by hand. The pieces
 * are joined with operator+, and ToHex turns both sides of a comparison into text that is readable
 * on failure.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace net_test {

using Bytes = std::vector<std::uint8_t>;

// "01 07 00 00 00" -> the bytes; blanks are ignored.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    // Holds the first digit of a pair, or -1 when none is waiting. Skipped characters don't reset
    // it, so "0 1" also gives 01.
    int high = -1;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Takes the left side by value, so named pieces can be reused. Callers need "using namespace
// net_test", because argument lookup for a std::vector searches only std.
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Little-endian pieces for building frames by hand.
inline Bytes I32(std::int32_t value) {
    Bytes bytes(4);
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
}
// Copies the bit pattern instead of converting the number: 1.0f becomes 00 00 80 3F.
inline Bytes F32(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return I32(static_cast<std::int32_t>(bits));
}
// The prefix counts bytes, not characters.
inline Bytes Text(std::string_view text) {
    return I32(static_cast<std::int32_t>(text.size())) + Bytes(text.begin(), text.end());
}
inline Bytes Repeat(const Bytes& bytes, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out = out + bytes;
    return out;
}

}  // namespace net_test
