/*
 * Reads a float from text by trimming blanks, taking off the sign and passing the rest to
 * from_chars, which ignores the locale.
 */
#include "world/InvariantFloat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Jov {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<float> ParseInvariantFloat(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so both signs are handled here.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign, or the words for infinity and not-a-number, are no decimal number.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    float value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::general);
    // Leftover text fails too: "-2.5" gives -2.5, while "2.5 km" gives none.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace Jov
