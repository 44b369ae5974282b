#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The one engine-wide random source (main thread). The generator is xoshiro128** 1.1 (Blackman and Vigna, 32-bit
// output, 128-bit state), its state filled from the 64-bit seed by splitmix64; every draw is integer arithmetic or
// plain IEEE float operations, so a seed gives the same sequence on every machine. No standard-library distribution
// is used. Before any Seed call the source is seeded with kDefaultSeed.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EED'7255'C0FF'EE01ull;

    struct State {
        std::uint32_t s[4];
        friend bool operator==(const State&, const State&) = default;
    };

    static void Seed(std::uint64_t seed);
    // Save and restore the generator (for example around a draw that must not disturb the sequence).
    static State GetState();
    static void SetState(const State& state);

    // Uniform in [a, b) (b excluded), unbiased; a itself when b <= a (no number is drawn then).
    static int Int(int a, int b);
    // Uniform in [min(a, b), max(a, b)], both ends reachable. Every call takes exactly one draw.
    static float Float(float a, float b);
    // Uniform in [0, 1], both ends included (24-bit resolution).
    static float Unit();
    // A point inside or on the unit sphere, uniform by volume.
    static Vector3 InsideUnitSphere();
    // A point on the unit sphere, uniform by area.
    static Vector3 OnUnitSphere();
    // A point inside or on the unit circle, uniform by area.
    static Vector2 InsideUnitCircle();

    // The raw 32-bit output of the generator.
    static std::uint32_t NextUInt32();
};

}  // namespace engine
