#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {
class Clock;
class Runtime;
}  // namespace engine

namespace content::play {

// Paces the game's frames. At wall-clock pace a frame takes 1/60 s of real time, as on a device. At fast pace
// the runtime reads a simulated clock that each frame moves by exactly one frame step, and nothing sleeps: a
// script then plays the same frames every time, as fast as the machine allows, and real-time waits count
// simulated seconds. While the game is connected to a game server the fast pace keeps to the wall clock
// from the moment the connection opened: the server limits how fast a player may send and times out one it
// does not hear from, and a peer in another process lives in real time.
class FrameLoop {
public:
    enum class Pace { WallClock, Fast };

    static constexpr double kFrameStep = 1.0 / 60.0;

    using SleepFn = std::function<void(std::chrono::steady_clock::time_point)>;

    // The clock a runtime played at this pace must read (engine::Runtime::Options::clock).
    static std::unique_ptr<engine::Clock> ClockFor(Pace pace);

    // `runtime` must be on the pace's clock and outlive the loop. `sleep` waits until the time given.
    FrameLoop(engine::Runtime& runtime, Pace pace, SleepFn sleep = DefaultSleep);

    // Runs one frame and, at wall-clock pace, waits for the next frame's time. False once the game has quit.
    bool Frame();

private:
    static void DefaultSleep(std::chrono::steady_clock::time_point until);

    engine::Runtime& _runtime;
    Pace _pace;
    SleepFn _sleep;
    // Frame times are counted from here rather than from the end of the last sleep, so a slow frame is caught
    // up by the ones after it instead of pushing the whole run later.
    std::chrono::steady_clock::time_point _start;
    long long _frames = 0;
    // Fast pace, connected: the wall-clock time and the runtime's time when the connection was first seen.
    bool _connected = false;
    std::chrono::steady_clock::time_point _connectedWall;
    double _connectedRun = 0;
};

}  // namespace content::play
