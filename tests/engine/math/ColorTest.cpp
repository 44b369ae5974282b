/*
 * Checks colours on their way between text, bytes and hue form. Parsing takes "#" with six or
 * eight hex digits and leaves its output alone on failure. Writing clamps each channel, scales it
 * by 255 and rounds ties to even, and Color8 follows the same rule. The HSV conversions are
 * checked in each direction on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {
namespace {

TEST(Color, TryParseHtmlString) {
    struct Case {
        const char* text;
        std::optional<Color> expected;  // nullopt: rejected
    };
    // Two digits make one channel: E3 is 227, so red is 227/255. Six digits give alpha 1, while a
    // fourth pair sets it, as 80 gives 128/255.
    const Case cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"#E3AA3D", Color{227 / 255.0f, 170 / 255.0f, 61 / 255.0f, 1}},
        {"#e3aa3d", Color{227 / 255.0f, 170 / 255.0f, 61 / 255.0f, 1}},
        {"#00ff0080", Color{0, 1, 0, 128 / 255.0f}},
        {"#000000", Color{0, 0, 0, 1}},
        {"FF0000", std::nullopt},     // no "#"
        {"#FFF", std::nullopt},       // short forms are not accepted
        {"#FF00000", std::nullopt},   // seven digits
        {"#FF0000000", std::nullopt}, // nine digits
        {"#GG0000", std::nullopt},
        {"# FF0000", std::nullopt},
        {"#FF00 0", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    // The channels all differ and match no expected colour, so a rejected text that wrote even one
    // channel before failing would show.
    const Color sentinel{0.25f, 0.5f, 0.75f, 0.125f};
    for (const Case& c : cases) {
        Color out = sentinel;
        const bool ok = Color::TryParseHtmlString(c.text, out);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(out, c.expected.value_or(sentinel)) << '"' << c.text << '"';
    }
}

TEST(Color, ToHexClampsScalesAndRoundsHalfToEven) {
    // A channel whose scaled value is exactly 126.5 in float arithmetic: it must round down to the even 126.
    const float down = 126.5f / 255.0f;
    // The tie case means something only if the product comes back as exactly 126.5. Were it off by
    // one float step, the row below would test ordinary rounding.
    ASSERT_EQ(down * 255.0f, 126.5f);
    struct Case {
        Color color;
        const char* hex;
    };
    const Case cases[] = {
        {Color{0.5f, 0.5f, 0.5f, 1}, "808080"},  // 127.5 -> 128
        {Color{down, 0, 0, 1}, "7E0000"},        // 126.5 -> 126
        {Color{-1, 2, 0.25f, 0}, "00FF40"},      // clamped; 63.75 -> 64; alpha ignored
        {Color{1.2f, 0.5f, -0.1f, 0.3f}, "FF8000"},  // a picker's HDR channel still gives two digits
        {Color{227 / 255.0f, 170 / 255.0f, 61 / 255.0f, 0.5f}, "E3AA3D"},
        {Color::white(), "FFFFFF"},
        {Color::clear(), "000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.color.ToHex(), c.hex) << c.color;

    // Colour8 uses the same rule.
    EXPECT_EQ(Color8::FromColor(Color{down, 0.5f, 1.5f, -1}), (Color8{126, 128, 255, 0}));
}

TEST(Color, HsvConversionBothWays) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, 0..1. For (0.2, 0.4, 0.1) the largest channel is 0.4 and
    // the spread 0.3, so s = 0.3 / 0.4 = 0.75 and h = (2 + (0.1 - 0.2) / 0.3) / 6 = 0.27778. Grey
    // and black have no hue and report 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1 / 3.0f, 1, 1},
        {Color::blue(), 2 / 3.0f, 1, 1},
        {Color{1, 0, 1, 1}, 5 / 6.0f, 1, 1},
        {Color{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {Color{0.2f, 0.4f, 0.1f, 1}, 0.2777778f, 0.75f, 0.4f},
        {Color::black(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows up a result that was never written, which 0 would hide in the grey
        // and black rows.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        // Converts back from the expected values, not the computed ones, so an error in one
        // direction cannot cancel out in the other.
        const Color back = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f) << c.rgb;
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f) << c.rgb;
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f) << c.rgb;
    }
    // Hue wraps: 1 is red again.
    EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red());
}

}  // namespace
}  // namespace engine
