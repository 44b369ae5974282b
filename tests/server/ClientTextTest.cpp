/*
 * Checks ForLog, which turns client text into something that fits on one log line: control
 * characters, line separators and direction marks are escaped, other letters are kept, and long
 * text is cut and given three dots.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/ClientText.h"

namespace {

using TorvenNet::Server::ClientText::ForLog;

TEST(ClientText, EscapesWhatCouldBreakOrDisguiseALineAndCutsAtACharacter) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t maxBytes;
        std::string logged;
    };
    // Some literals are split because a hex escape would swallow a following letter such as b.
    // With a limit of 5, abc and a three-byte character make 6 bytes, so the whole character goes.
    const Case cases[] = {
        {"plain text", "Ayla 42", 40, "Ayla 42"},
        {"line breaks and a tab", "a\nb\rc\td", 40, "a\\nb\\rc\\td"},
        {"other control characters and DEL", std::string("x\0y\x1B[2J\x7F", 8), 40, "x\\x00y\\x1B[2J\\x7F"},
        {"a backslash stays distinguishable from an escape", "a\\nb", 40, "a\\\\nb"},
        {"next line (C1)", "a\xC2\x85" "b", 40, "a\\u0085b"},
        {"line and paragraph separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", 40, "a\\u2028b\\u2029c"},
        {"direction overrides", "a\xE2\x80\xAE" "b\xE2\x81\xA6" "c", 40, "a\\u202Eb\\u2066c"},
        {"letters beyond ASCII are kept", "Jos\xC3\xA9 \xE2\x82\xAC", 40, "Jos\xC3\xA9 \xE2\x82\xAC"},
        {"cut", std::string(50, 'n'), 8, "nnnnnnnn..."},
        {"cut before a character it would split", "abc\xE2\x82\xAC", 5, "abc..."},
        {"exactly at the limit is not cut", "abcde", 5, "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ForLog(c.text, c.maxBytes), c.logged);
    }
    // However long the text and whatever it holds, the result stays within its bound.
    EXPECT_LE(ForLog(std::string(100000, '\x01'), 40).size(), 4u * 40 + 3);
}

}  // namespace
