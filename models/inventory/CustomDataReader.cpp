/*
 * Turns the texts of a custom-data table into the ints and bools that CustomDataReader::Read
 * stores. Both parsers trim first and answer bad input with 0 or false instead of throwing, so a
 * caller cannot tell a malformed number from a real 0.
 */
#include "models/inventory/CustomDataReader.h"

#include <cstdint>
#include <limits>

namespace MAVO3::Server::Domain::Models {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters and must not outlive them; text of white space
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only text is folded, and only A to Z, so lower must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

int CustomDataReader::ParseInteger(const Text& value) {
    if (!value) return 0;
    std::string_view text = Trimmed(*value);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank text and a lone sign.
    if (text.empty()) return 0;
    // Accumulate towards the limit of the sign so that the smallest int reads too.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        // magnitude is at most limit before this step, so the product cannot overflow 64 bits.
        // "-2147483648" is accepted, while "2147483648" exceeds the positive limit and gives 0.
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return 0;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool CustomDataReader::ParseBool(const Text& value) {
    return value && EqualsIgnoringCase(Trimmed(*value), "true");
}

}  // namespace MAVO3::Server::Domain::Models
