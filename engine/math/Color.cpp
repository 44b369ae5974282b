/*
 * Converts colours between float channels, bytes, hex text and hue/saturation/value. Float to byte
 * conversion goes through ToByte, so ToHex and Color8::FromColor round alike. The HSV pair works
 * on six hue sectors and leaves channels unclamped.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Returns -1 for a non-digit, which the parser tests before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamp to 0..1, times 255 (in float, as the engine does), half to even.
int ToByte(float channel) { return Mathf::RoundToIntHalfEven(Mathf::Clamp01(channel) * 255.0f); }

}  // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Seven characters fill three channels and nine fill four, so without alpha digits the preset
    // 1 remains.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only after each pair has parsed, which keeps out unchanged on failure.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(6, '0');
    const float channels[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const int value = ToByte(channels[i]);
        // ToByte stays within 0..255, so both indexes fit the digit table: 128 gives 8 and 0,
        // "80".
        hex[i * 2] = kDigits[value >> 4];
        hex[i * 2 + 1] = kDigits[value & 15];
    }
    return hex;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = max - min;
    v = max;
    // Black has no largest channel to divide by, so its saturation is set to 0.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // The largest channel picks the base sector (0, 2 or 4) and the other two shift it by up to
    // one either way. Pure blue gives 4, then 4 / 6 = 0.667.
    if (max == rgb.r) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped to
    // 0.917.
    if (hue < 0.0f) hue += 1.0f;
    // Adding 1 to a tiny negative hue can round to exactly 1, which is brought back to 0.
    if (hue >= 1.0f) hue -= 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1};
    if (!std::isfinite(h)) h = 0.0f;
    // Keeps the fractional part, so -0.25 becomes 0.75.
    h -= std::floor(h);
    const float sector = h * 6.0f;
    // The remainder covers a hue that rounded up to 1, where sector 6 must act as sector 0.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // p is the lowest channel, q falls across a sector and t rises. For h 0.5, s 1, v 1: sector 3,
    // f 0, p 0, q 1, giving cyan (0, 1, 1).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

Color8 Color8::FromColor(Color c) {
    return {static_cast<std::uint8_t>(ToByte(c.r)), static_cast<std::uint8_t>(ToByte(c.g)),
            static_cast<std::uint8_t>(ToByte(c.b)), static_cast<std::uint8_t>(ToByte(c.a))};
}

std::ostream& operator<<(std::ostream& out, Color8 c) {
    // Widened to int because a stream would print std::uint8_t as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
