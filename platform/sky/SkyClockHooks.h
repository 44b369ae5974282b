#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace platform::sky {

class SkyClock;

// The game's additions to every sky clock of a run: its night test and what it does when a clock step passes
// the sunrise or the sunset hour (before the clock's own sunrise and sunset callbacks). One per engine
// runtime, engine::Runtime::Current().System<SkyClockHooks>(), so what one run installs never reaches the next.
// An empty hook leaves the clock's own behaviour.
class SkyClockHooks {
public:
    explicit SkyClockHooks(engine::Runtime&) {}
    SkyClockHooks(const SkyClockHooks&) = delete;
    SkyClockHooks& operator=(const SkyClockHooks&) = delete;

    static SkyClockHooks& Current();

    std::function<bool(const SkyClock&)> isNight;
    std::function<void(SkyClock&)> sunrise;
    std::function<void(SkyClock&)> sunset;
};

}  // namespace platform::sky
