/*
 * Keeps one generator state in a function-local static and turns its 32-bit outputs into ints,
 * floats and vectors. Every draw goes through NextUInt32, which advances that state, so the number
 * and order of calls decide all later values. Seed and SetState replace the state as a whole.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State Seeded(std::uint64_t seed) {
    Random::State state{};
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state.s[0] = static_cast<std::uint32_t>(a);
    state.s[1] = static_cast<std::uint32_t>(a >> 32);
    state.s[2] = static_cast<std::uint32_t>(b);
    state.s[3] = static_cast<std::uint32_t>(b >> 32);
    // xoshiro's state must not be all zero (splitmix64 practically never gives that, but be sure).
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
    return state;
}

Random::State& Current() {
    static Random::State state = Seeded(Random::kDefaultSeed);
    return state;
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// A float uniform in [-1, 1] with 24-bit resolution.
float Signed() { return Random::Unit() * 2.0f - 1.0f; }

}  // namespace

void Random::Seed(std::uint64_t seed) { Current() = Seeded(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) {
    Current() = state;
    // An all-zero state would map to itself and give zeros forever, so one word is set to 1, as in
    // Seeded.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) Current().s[0] = 1;
}

std::uint32_t Random::NextUInt32() {
    std::uint32_t* s = Current().s;
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    // Saved now because s[1] changes before the shifted value is mixed in.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Int(int a, int b) {
    if (b <= a) return a;
    // Subtracts in 64 bits since b - a can exceed int: the full int span gives 4294967295, which
    // still fits here.
    const std::uint32_t range = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-and-reject: unbiased, and the same draws on every machine.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * range;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < range) {
        // This is 2^32 mod range, so for range 6 a low part under 4 is redrawn. It is below range,
        // so the outer test skips the division for most draws when range is small.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 32));
}

float Random::Unit() { return static_cast<float>(NextUInt32() >> 8) / 16777215.0f; }

float Random::Float(float a, float b) {
    const float low = a < b ? a : b;
    const float high = a < b ? b : a;
    const float u = Unit();
    // Doubles keep high - low from overflowing float, and the clamp below catches rounding past
    // either end.
    const float value = static_cast<float>(static_cast<double>(low) + (static_cast<double>(high) - low) * u);
    return value < low ? low : (value > high ? high : value);
}

// Points of the cube outside the sphere are thrown away, so a call takes three draws per try and
// their number varies.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Signed(), Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p{Signed(), Signed(), Signed()};
        const float sqr = p.SqrMagnitude();
        // The lower bound keeps a near-zero vector from being divided by its tiny length.
        if (sqr <= 1.0f && sqr > 1e-8f) return p / std::sqrt(sqr);
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
