#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "content/play/FrameLoop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "multiplayer/NetworkManager.h"

namespace {

using content::play::FrameLoop;
using Pace = FrameLoop::Pace;
using SteadyClock = std::chrono::steady_clock;

class MinuteWaiter : public engine::Component {
public:
    bool done = false;
    engine::Routine WaitAMinute() {
        co_await engine::Wait::RealSeconds(60);
        done = true;
    }
};

engine::Runtime::Options OnClockOf(Pace pace) {
    engine::Runtime::Options options;
    options.clock = FrameLoop::ClockFor(pace);
    return options;
}

// A runtime on the pace's own clock, as the game makes it, whose loop records its sleeps instead of sleeping.
struct PacedRun {
    explicit PacedRun(Pace pace)
        : runtime(OnClockOf(pace)),
          loop(runtime, pace, [this](SteadyClock::time_point until) { sleeps.push_back(until); }) {}
    std::vector<SteadyClock::time_point> sleeps;
    engine::Runtime runtime;
    FrameLoop loop;
};

TEST(FrameLoopTest, AtFastPaceAMinuteOfRealTimeIsAMinuteOfFramesAndNothingSleeps) {
    PacedRun run(Pace::Fast);
    auto* waiter = engine::GameObject::Create("waiter")->Add<MinuteWaiter>();
    waiter->StartRoutine(waiter->WaitAMinute());

    const auto began = SteadyClock::now();
    int frames = 0;
    while (!waiter->done && frames < 2 * 3600) {
        ASSERT_TRUE(run.loop.Frame());
        ++frames;
    }
    const auto took = SteadyClock::now() - began;

    EXPECT_TRUE(waiter->done);
    EXPECT_NEAR(frames, 3600, 2);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_TRUE(run.sleeps.empty());
}

TEST(FrameLoopTest, AtWallClockPaceEachFrameSleepsUntilItsPlaceInTheSchedule) {
    const auto began = SteadyClock::now();
    PacedRun run(Pace::WallClock);
    constexpr int kFrames = 5;
    for (int frame = 0; frame < kFrames; ++frame) ASSERT_TRUE(run.loop.Frame());

    ASSERT_EQ(run.sleeps.size(), static_cast<std::size_t>(kFrames));
    const auto seconds = [](SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); };
    // The first frame ends one frame step after the loop began.
    EXPECT_GE(seconds(run.sleeps[0] - began), FrameLoop::kFrameStep - 1e-6);
    EXPECT_LE(seconds(run.sleeps[0] - SteadyClock::now()), FrameLoop::kFrameStep);
    // The frames' times follow from the start, not from when each frame happened to end.
    for (int frame = 1; frame < kFrames; ++frame)
        EXPECT_NEAR(seconds(run.sleeps[frame] - run.sleeps[0]), frame * FrameLoop::kFrameStep, 1e-6) << frame;
    // No sleep really happened, so the wall clock the runtime reads has hardly moved.
    EXPECT_LT(run.runtime.TimeData().realTime, kFrames * FrameLoop::kFrameStep / 2);
}

// At fast pace a connected game must not outrun the wall clock (the server counts its messages per real
// second, and a peer in another process lives in real time); offline it stays back to back.
TEST(FrameLoopTest, AtFastPaceOnlyAConnectedGameKeepsToTheWallClockSinceTheConnectionOpened) {
    PacedRun run(Pace::Fast);
    auto* network = engine::GameObject::Create("Network")->Add<TorvenNet_::Management::General::NetworkManager>();
    const auto seconds = [](SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); };
    struct Phase {
        bool connected;
        std::size_t sleepsAfter;
    };
    const Phase phases[] = {{false, 0}, {true, 4}, {false, 4}, {true, 8}};
    for (const Phase& phase : phases) {
        network->IsConnected = phase.connected;
        for (int frame = 0; frame < 4; ++frame) ASSERT_TRUE(run.loop.Frame());
        ASSERT_EQ(run.sleeps.size(), phase.sleepsAfter) << "connected " << phase.connected;
    }
    // Each connected stretch sleeps until its own start plus the simulated time since, one frame step apart.
    for (std::size_t first : {std::size_t{0}, std::size_t{4}})
        for (std::size_t frame = 1; frame < 4; ++frame)
            EXPECT_NEAR(seconds(run.sleeps[first + frame] - run.sleeps[first]), frame * FrameLoop::kFrameStep, 1e-6);
    network->IsConnected = false;
}

}  // namespace
