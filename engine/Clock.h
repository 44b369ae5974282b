#pragma once

#include <chrono>

namespace engine {

// Where the runtime reads time from. Under test a SimClock moves by exactly the step asked for, so every
// real-time wait and delay is deterministic and no test sleeps; the game runs on the WallClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
    virtual void Advance(double /*seconds*/) {}
};

class SimClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) override { now_ += seconds; }

private:
    double now_ = 0;
};

class WallClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
