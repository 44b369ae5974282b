#include "server/ClientText.h"

#include <cstdint>

#include <fmt/format.h>

namespace TorvenNet::Server::ClientText {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The characters above U+007F that a terminal or log viewer may take for a line break or that reorder what
// is shown: U+0080..U+009F (two bytes, C2 80..C2 9F), U+2028..U+202E and U+2066..U+2069 (three bytes, E2 80 A8..
// E2 80 AE and E2 81 A6..E2 81 A9). Returns the code point and its length, or a length of 0.
struct Hidden {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Hidden HiddenAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    if (left >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return {byte(1), 2};
    if (left >= 3 && byte(0) == 0xE2) {
        const char32_t codePoint = 0x2000 + ((byte(1) & 0x3F) << 6) + (byte(2) & 0x3F);
        if ((byte(1) == 0x80 && byte(2) >= 0xA8 && byte(2) <= 0xAE) || (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9))
            return {codePoint, 3};
    }
    return {};
}

}  // namespace

std::string ForLog(std::string_view text, std::size_t maxBytes) {
    std::size_t end = text.size();
    const bool cut = end > maxBytes;
    if (cut) {
        end = maxBytes;
        // Not into the middle of a character.
        while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    }
    const std::string_view kept = text.substr(0, end);

    std::string out;
    out.reserve(kept.size() + 3);
    for (std::size_t at = 0; at < kept.size();) {
        const auto c = static_cast<unsigned char>(kept[at]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\x{0:02X}", c);
        } else if (const Hidden hidden = HiddenAt(kept, at); hidden.length > 0) {
            out += fmt::format("\\u{0:04X}", static_cast<std::uint32_t>(hidden.codePoint));
            at += hidden.length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++at;
    }
    if (cut) out += "...";
    return out;
}

}  // namespace TorvenNet::Server::ClientText
