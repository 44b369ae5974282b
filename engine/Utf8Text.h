#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Utf8Text {

// The code points of `text`, or none when it is not valid UTF-8: a cut or stray byte, an overlong form, a
// surrogate or a value past U+10FFFF. The same text a JSON writer refuses.
std::optional<std::u32string> Decode(std::string_view text);
bool IsValid(std::string_view text);

// The C0 controls, DEL and the C1 controls.
bool IsControl(char32_t c);
// Characters that show nothing by themselves: blanks, zero-width and joining marks, the bidirectional
// controls, variation selectors, fillers and tags.
bool IsInvisible(char32_t c);

// Why text a player gives for others to read (a name) cannot be shown as it is; None when it can. Empty text
// is left to the caller's length rule.
enum class ShownTextProblem { None, NotUtf8, ControlCharacter, NothingVisible };
ShownTextProblem ShownTextProblemOf(std::string_view text);

}  // namespace engine::Utf8Text
