/*
 * Decodes UTF-8 strictly and judges whether text can be shown. Decode turns bytes into code points
 * or gives up at the first malformed sequence. IsValid and ShownTextProblemOf build on it, so the
 * character tests only see well-formed text.
 */
#include "engine/Utf8Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::Utf8Text {

std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        // The smallest value that needs this many bytes; anything below it is an overlong form. C0
        // 80 decodes to 0, which is under 0x80, and is refused.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

bool IsValid(std::string_view text) { return Decode(text).has_value(); }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsInvisible(char32_t c) {
    // Inclusive ranges, in order.
    static constexpr std::array<std::pair<char32_t, char32_t>, 23> kRanges{{
        {0x0020, 0x0020},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
        {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},   {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF},
    }};
    // Finds the first range that starts past c, which leaves the one before it as the sole
    // candidate. For 0x200B that is 0x2000 to 0x200F, a hit; for 0x41 it is 0x0020 alone, a miss.
    // The search needs the table sorted and without overlaps.
    const auto after = std::upper_bound(kRanges.begin(), kRanges.end(), c,
                                        [](char32_t value, const auto& range) { return value < range.first; });
    return after != kRanges.begin() && c <= std::prev(after)->second;
}

ShownTextProblem ShownTextProblemOf(std::string_view text) {
    const auto points = Decode(text);
    if (!points) return ShownTextProblem::NotUtf8;
    if (std::any_of(points->begin(), points->end(), IsControl)) return ShownTextProblem::ControlCharacter;
    // all_of is true for an empty range, hence the separate test. One visible character is enough
    // to pass.
    if (!points->empty() && std::all_of(points->begin(), points->end(), IsInvisible)) return ShownTextProblem::NothingVisible;
    return ShownTextProblem::None;
}

}  // namespace engine::Utf8Text
