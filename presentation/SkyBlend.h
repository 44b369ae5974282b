#pragma once

#include <cstdint>

namespace platform::sky {
class Sky;
}

namespace Jov {

// Moves a live sky's parameters part of the way towards a preset's: numbers by linear interpolation with the
// factor t (clamped to 0..1), colour gradients key by key, modes copied whole. Which parameter groups move is
// the caller's choice, since the game's sky blenders differ in what they leave alone. The night moon colour is
// never touched: no blender of the game moves it.
class SkyBlend {
public:
    SkyBlend() = delete;

    enum Group : std::uint32_t {
        kAtmosphere = 1u << 0,         // Rayleigh, Mie, brightness, contrast, directionality, fogginess
        kDayColors = 1u << 1,          // sun, light, ray, cloud, fog and ambient gradients
        kDaySkyColor = 1u << 2,
        kDayNumbers = 1u << 3,         // light intensity, shadow strength, ambient and reflection multipliers
        kNightColors = 1u << 4,        // light, ray, cloud, fog and ambient gradients
        kNightSkyColor = 1u << 5,
        kNightNumbers = 1u << 6,
        kSun = 1u << 7,                // mesh size, brightness, contrast
        kMoon = 1u << 8,               // mesh size, brightness, contrast, halo; position mode copied
        kStars = 1u << 9,              // size, brightness; position mode copied
        kClouds = 1u << 10,            // all nine values
        kFog = 1u << 11,               // height bias
        kAmbientSaturation = 1u << 12,
        kAmbientMode = 1u << 13,       // copied
    };
    using Mask = std::uint32_t;
    static constexpr Mask kAll = (1u << 14) - 1;

    static void Towards(platform::sky::Sky& live, const platform::sky::Sky& preset, float t, Mask groups);
};

}  // namespace Jov
