/*
 * Builds number texts along two routes. Whole amounts are turned into digits and grouped in threes
 * with the culture's separator, while plain floats are rebuilt from their shortest scientific form
 * with a chosen decimal point. The comma form for floats picks between the two by size.
 */
#include "core/helpers/NumberFloatManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/App.h"

namespace Jov {

namespace {

// Digits of a whole magnitude with the culture's group separator every three digits.
std::string Grouped(std::string digits, bool negative) {
    const std::string& separator = engine::App::NumberGroupSeparator();
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts the digits still to come: for 12345 the separator goes in before index 2, where
        // three remain. The test on i keeps 123 from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// `value` rounded half away from zero, as grouped digits; a zero result carries no sign.
std::string GroupedRounded(double value) {
    const double rounded = std::round(value);
    // Large enough for the biggest finite double, which has 309 digits before the point.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
    // Rounding -0.4 gives negative zero, which is not below 0, so no sign is passed on.
    return Grouped(buffer, rounded < 0);
}

// The shortest text that reads back as the same float; exponent form ("1E-05") for very small or very large
// magnitudes.
std::string PlainText(float number, const std::string& point) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero as well, so it also reads "0".
    if (number == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    // Collects the significant digits without sign or point: 1234.5 arrives as 1.2345e+03 and
    // leaves "12345" with exponent 3.
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    std::string out;
    if (exponent < -4 || exponent >= 15) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += point + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        // For 0.00123 the exponent is -3, so two zeros go between the point and "123".
        out = "0" + point + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Exponent 3 means four whole digits: "12345" splits into 1234 and 5, while "12" from 1200
        // is padded with two zeros.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out = digits + std::string(whole - digits.size(), '0');
        } else {
            out = digits.substr(0, whole) + point + digits.substr(whole);
        }
    }
    return negative ? "-" + out : out;
}

}  // namespace

std::string NumberFloatManager::FloatText(float number) {
    return PlainText(number, engine::App::NumberDecimalSeparator());
}

std::string NumberFloatManager::InvariantFloatText(float number) { return PlainText(number, "."); }

std::string NumberFloatManager::NumberFix(float number) {
    return GroupedRounded(static_cast<double>(number) / 1000.0) + "K";
}

std::string NumberFloatManager::NumberWithComma(float number) {
    // NaN compares false, so it takes the plain form too.
    if (!(number >= 1) || std::isinf(number)) return FloatText(number);
    return GroupedRounded(number);
}

std::string NumberFloatManager::NumberWithComma(int number) {
    if (number == 0) return "0";
    // Widened before negating, because the lowest int has no positive counterpart in int.
    const long long wide = number;
    return Grouped(std::to_string(wide < 0 ? -wide : wide), wide < 0);
}

std::string NumberFloatManager::NumberWithComma(std::uint32_t number) { return Grouped(std::to_string(number), false); }

}  // namespace Jov
