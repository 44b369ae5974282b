#pragma once

#include <optional>
#include <string_view>

namespace Jov {

// A decimal number as the backend stores it in text: optional blanks around it, a sign, the decimal point "."
// and an exponent, no group separators. None for anything else, and for a value no float holds.
std::optional<float> ParseInvariantFloat(std::string_view text);

}  // namespace Jov
