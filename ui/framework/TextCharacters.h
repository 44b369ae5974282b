#pragma once

#include <cstddef>
#include <string_view>

namespace Jov {

// Texts are UTF-8; a player counts and sees characters, not bytes. A character is a lead byte with the
// continuation bytes that follow it, so a cut between characters never leaves half a sequence behind.
class TextCharacters {
public:
    TextCharacters() = delete;

    static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

    static std::size_t Count(std::string_view text) {
        std::size_t count = 0;
        for (unsigned char c : text)
            if (!IsContinuation(c)) ++count;
        return count;
    }

    // Where the character that starts at `at` ends (one past its last byte).
    static std::size_t NextEnd(std::string_view text, std::size_t at) {
        std::size_t end = at + 1;
        while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
        return end;
    }
};

}  // namespace Jov
