/*
 * Steps the runtime by a fixed amount per frame and decides how long to wait afterwards. Both
 * waits aim at a time counted from a fixed starting point, so errors in single sleeps do not add
 * up.
 */
#include "content/play/FrameLoop.h"

#include <thread>
#include <utility>

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "multiplayer/NetworkManager.h"

namespace content::play {

std::unique_ptr<engine::Clock> FrameLoop::ClockFor(Pace pace) {
    if (pace == Pace::Fast) return std::make_unique<engine::SimClock>();
    return std::make_unique<engine::WallClock>();
}

FrameLoop::FrameLoop(engine::Runtime& runtime, Pace pace, SleepFn sleep)
    : _runtime(runtime), _pace(pace), _sleep(std::move(sleep)), _start(std::chrono::steady_clock::now()) {}

bool FrameLoop::Frame() {
    const bool running = _runtime.Step(kFrameStep);
    if (_pace == Pace::WallClock) {
        ++_frames;
        // Frame 60 is due one second after the start, frame 90 after one and a half.
        const auto due = std::chrono::duration<double>(static_cast<double>(_frames) * kFrameStep);
        _sleep(_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(due));
        return running;
    }
    using TorvenNet_::Management::General::NetworkManager;
    const bool connected = NetworkManager::Exists() && NetworkManager::Instance()->IsConnected;
    if (!connected) {
        // Forgets the old starting point, so a later connection takes a new one.
        _connected = false;
        return running;
    }
    const double now = _runtime.TimeData().realTime;
    if (!_connected) {
        _connected = true;
        _connectedWall = std::chrono::steady_clock::now();
        _connectedRun = now;
    }
    // If the connection was seen at run time 12.0 and it is now 12.5, the frame ends half a second
    // after the wall time noted then.
    const auto ahead = std::chrono::duration<double>(now - _connectedRun);
    _sleep(_connectedWall + std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
    return running;
}

void FrameLoop::DefaultSleep(std::chrono::steady_clock::time_point until) { std::this_thread::sleep_until(until); }

}  // namespace content::play
