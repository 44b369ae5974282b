/*
 * Converts between bytes and base64 text in the standard and the URL alphabet. One Encode and one
 * Decode do the work for both; the four public functions only choose the alphabet or its reverse
 * table, and whether padding is written or required. Decode checks length and padding first, then
 * characters, then the leftover bits, and gives no partial result when a check fails.
 */
#include "platform/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace platform::crypto {
namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(std::string_view bytes, const char* alphabet, bool pad) {
    std::string text;
    // Rounds up to whole groups of four: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // its neighbours.
        const std::uint32_t group = (std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16) |
                                    (std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8) |
                                    std::uint32_t{static_cast<unsigned char>(bytes[i + 2])};
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(alphabet[(group >> 6) & 63]);
        text.push_back(alphabet[group & 63]);
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // One byte left gives two characters, two bytes give three, with the missing low bits
        // zero. The byte 0xFF gives indices 63 and 48: "/w==" in the standard alphabet, "_w" in
        // the URL one.
        std::uint32_t group = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        if (left == 2) group |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        if (left == 2) text.push_back(alphabet[(group >> 6) & 63]);
        if (pad) text.append(left == 1 ? "==" : "=");
    }
    return text;
}

constexpr std::array<std::int8_t, 256> ReverseOf(const char* alphabet) {
    std::array<std::int8_t, 256> reverse{};
    // The marker must be -1, because 0 is the value of 'A'.
    reverse.fill(-1);
    for (int i = 0; i < 64; ++i) reverse[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return reverse;
}

std::optional<std::string> Decode(std::string_view text, const std::array<std::int8_t, 256>& reverse,
                                  bool paddingRequired) {
    // At most two '=' are counted; a third stays in the body and is refused there as a character
    // outside the alphabet.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // Unpadded text may have another length only when padding is optional. Empty text passes and
    // decodes to an empty string.
    if (padding > 0 || paddingRequired) {
        if (text.size() % 4 != 0) return std::nullopt;
    }
    const std::string_view body = text.substr(0, text.size() - padding);
    // One character left over cannot hold a byte; padding must stand for exactly the missing characters.
    const std::size_t tail = body.size() % 4;
    if (tail == 1) return std::nullopt;
    if (padding > 0 && padding != 4 - tail) return std::nullopt;

    std::string bytes;
    bytes.reserve(body.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : body) {
        const std::int8_t value = reverse[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;  // also a '=' inside the text
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        // For "/w==" the second character brings bits to 12: one byte, 0xFF, is taken and 4 zero
        // bits remain. "/x==" would leave 0001 and be refused below. Older bits stay in group
        // above these, and the mask with 0xff drops them.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((group >> bits) & 0xff));
        }
    }
    // The bits beyond the last whole byte must be zero, or two texts would decode to the same bytes.
    if (bits > 0 && (group & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

constexpr std::array<std::int8_t, 256> kStandardReverse = ReverseOf(kStandard);
constexpr std::array<std::int8_t, 256> kUrlReverse = ReverseOf(kUrl);

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) { return Encode(bytes, kUrl, false); }

std::optional<std::string> Base64UrlDecode(std::string_view text) { return Decode(text, kUrlReverse, false); }

std::string Base64Encode(std::string_view bytes) { return Encode(bytes, kStandard, true); }

std::optional<std::string> Base64Decode(std::string_view text) { return Decode(text, kStandardReverse, true); }

}  // namespace platform::crypto
