#pragma once

#include <cstdint>
#include <string>

namespace Jov {

// Number texts for amounts and counters, with the display culture's separators.
class NumberFloatManager {
public:
    // Thousands, rounded half away from zero, grouped, with "K": 12345 -> "12K", 999 -> "1K".
    static std::string NumberFix(float number);
    // Below 1 (negatives too) the number's plain text form; otherwise rounded to a whole number and grouped.
    static std::string NumberWithComma(float number);
    // Grouped; 0 is "0".
    static std::string NumberWithComma(int number);
    // Grouped, exactly: amounts are unsigned and may exceed what a float holds to the unit.
    static std::string NumberWithComma(std::uint32_t number);
    // The float's own text form, as joining it to a text writes it: the shortest digits that read back as the
    // same float, in exponent form ("1E-05") for very small or very large magnitudes.
    static std::string FloatText(float number);
    // The same digits with "." as the decimal separator whatever the display culture: the form of every number
    // stored in a backend record.
    static std::string InvariantFloatText(float number);
};

}  // namespace Jov
