#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Texts travel as UTF-8. These helpers give the text of received bytes and the blank rule of outgoing texts.
namespace TorvenNet::Data::Utf8Text {

// The text of the bytes. Each ill-formed sequence becomes one U+FFFD (per maximal ill-formed part), so a
// peer cannot hand the game a text that is not valid UTF-8.
std::string Decode(std::span<const std::uint8_t> bytes);

// Whether the text is empty or holds only white space (the Unicode space separators, line and paragraph
// separators, tab, line feed, vertical tab, form feed, carriage return and next line).
bool IsBlank(std::string_view text);

}  // namespace TorvenNet::Data::Utf8Text
