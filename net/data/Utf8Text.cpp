/*
 * Decodes UTF-8 strictly, one code point at a time. Next does the checking for both public
 * functions: Decode uses its lengths to copy valid parts and replace bad ones, and IsBlank uses
 * its code points to look for white space.
 */
#include "net/data/Utf8Text.h"

#include <cstddef>

namespace TorvenNet::Data::Utf8Text {

namespace {

// One step of decoding at `at`: the code point and how many bytes it took, or (not valid) the length of the
// ill-formed part to replace, at least 1.
struct Step {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

Step Next(const std::uint8_t* bytes, std::size_t size, std::size_t at) {
    const std::uint8_t lead = bytes[at];
    if (lead < 0x80) return {lead, 1, true};

    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    char32_t codePoint = 0;
    // 0xC0 and 0xC1 are left out, as they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // A stray continuation byte, 0xC0, 0xC1 or anything above 0xF4 cannot start a sequence.
        return {0, 1, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= size) return {0, i, false};
        const std::uint8_t next = bytes[at + i];
        const std::uint8_t min = i == 1 ? low : 0x80;
        const std::uint8_t max = i == 1 ? high : 0xBF;
        // The offending byte is not counted, so it is examined again as a possible start. E2 82 41
        // fails at i = 2: two bytes become one U+FFFD, and 41 is still read as "A".
        if (next < min || next > max) return {0, i, false};
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, length, true};
}

bool IsWhiteSpace(char32_t c) {
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string Decode(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();

    std::size_t at = 0;
    while (at < size) {
        const Step step = Next(data, size, at);
        if (!step.valid) break;
        at += step.length;
    }
    // Well-formed or empty input is copied in one piece.
    if (at == size) return std::string(reinterpret_cast<const char*>(data), size);

    // Rare: copy what was valid, then go on replacing.
    std::string text(reinterpret_cast<const char*>(data), at);
    while (at < size) {
        const Step step = Next(data, size, at);
        if (step.valid)
            text.append(reinterpret_cast<const char*>(data + at), step.length);
        else
            text.append("\xEF\xBF\xBD");
        at += step.length;
    }
    return text;
}

bool IsBlank(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        const Step step = Next(data, text.size(), at);
        // An ill-formed byte counts as content, so such a text is not blank.
        if (!step.valid || !IsWhiteSpace(step.codePoint)) return false;
        at += step.length;
    }
    return true;
}

}  // namespace TorvenNet::Data::Utf8Text
