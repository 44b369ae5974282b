#pragma once

#include <cstdint>
#include <random>

namespace platform::backend::service {

// The generator behind prize draws and ad rewards: seeded, so tests can fix the outcome. Ids and tickets never
// come from here (they use the secure source).
class DrawRandom {
public:
    explicit DrawRandom(std::uint64_t seed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [0, n), without modulo bias; 0 when n <= 1.
    std::uint64_t Below(std::uint64_t n) {
        if (n <= 1) return 0;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t value;
        do {
            value = engine_();
        } while (value >= limit);
        return value % n;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform::backend::service
