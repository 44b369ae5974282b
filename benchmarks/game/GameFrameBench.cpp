// A frame of the game scene as the free-drive road plays it (the truck driving with the gas held, the HUD shown,
// the scene's traffic) against the same frames with the UI's event pass skipped:
//   BM_GameFrameDriving / BM_GameFrameDrivingWithoutUiPass
// Each repetition boots the game on a data folder whose player is already signed up, drives into the game scene
// and, from half a second after the gas is held, times two seconds of frames: 120 frames that are the same in every
// run, as the frames run on the simulated clock. The time reported is the CPU time of one frame on the game's
// thread (the game runs on one), which a shared machine disturbs less than the wall clock.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "content/Content.h"
#include "content/SdkConfiguration.h"
#include "content/play/FrameLoop.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/ui/EventSystem.h"

namespace {

using content::play::FrameLoop;

// After the gas is held: the truck under way; the timed frames end before the road's speed camera comes up.
constexpr int kFramesBeforeTiming = 30;
constexpr int kFramesTimed = 120;

// The drive: the menu, the free drive into the game scene, the truck standing with its engine on, then the gas
// held (the timed frames run inside its wait) and back to the menu, where the player's road ends.
constexpr const char* kDrive = R"(
wait-scene Menu
wait-screen MainMenu
free-drive
wait-scene Game
wait-screen GamePlay
wait 6
gas
wait 1
release-gas
back-to-menu
)";

// The game as truckgame --fast runs it, on one data folder.
class Game {
public:
    explicit Game(const std::filesystem::path& folder) {
        engine::Log::SetConsoleOutput(false);
        engine::Runtime::Options options;
        options.clock = FrameLoop::ClockFor(FrameLoop::Pace::Fast);
        options.dataFolder = folder;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        engine::App::SetDeveloperBuild(false);
        content::RegisterAll();
        content::ConfigureSdks(*runtime_);
        content::StartBackend(*runtime_, false);
        engine::Scenes::Load(content::kStartupScene);
    }

    // Plays the script; `frame` runs each frame. False, with the reason in `failure`, when the road stopped.
    template <class Frame>
    bool Play(const content::play::Script& script, Frame frame) {
        if (!script.Ok()) {
            failure = script.error;
            return false;
        }
        content::play::Player player(seen, [&frame] { return frame(); });
        const bool reached = player.Play(script.actions);
        failure = player.failure();
        return reached;
    }
    bool Step() { return runtime_->Step(FrameLoop::kFrameStep); }

    std::ostringstream seen;
    std::string failure;

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

// A data folder whose player has played the first road, made once for the process and removed at its end.
class PlayerFolder {
public:
    PlayerFolder()
        : path_(std::filesystem::temp_directory_path() / ("truck-game-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        Game game(path_);
        const auto script =
            content::play::LoadScript(std::filesystem::path(TRUCK_SOURCE_DIR) / "content/play/first-run.txt");
        if (!game.Play(script, [&game] { return game.Step(); })) failure_ = "the first road: " + game.failure;
    }
    ~PlayerFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    const std::string& failure() const { return failure_; }

private:
    std::filesystem::path path_;
    std::string failure_;
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const PlayerFolder& Folder() {
    static const PlayerFolder folder;
    return folder;
}

void DriveTimed(benchmark::State& state, bool withUiPass) {
    const PlayerFolder& folder = Folder();
    if (!folder.failure().empty()) {
        state.SkipWithError(folder.failure().c_str());
        return;
    }
    const auto drive = content::play::ParseScript(kDrive);
    for (auto _ : state) {
        Game game(folder.path());
        int sinceGas = -1;
        double timed = 0;
        const bool reached = game.Play(drive, [&] {
            if (sinceGas < 0 && game.seen.str().find("\n> gas\n") != std::string::npos) sinceGas = 0;
            if (sinceGas < 0) return game.Step();
            if (++sinceGas == kFramesBeforeTiming) {
                engine::EventSystem::Test::SkipDispatch(!withUiPass);
                const double start = ThreadSeconds();
                for (int i = 0; i < kFramesTimed; ++i) game.Step();
                timed = ThreadSeconds() - start;
                engine::EventSystem::Test::SkipDispatch(false);
            }
            return game.Step();
        });
        if (!reached || timed == 0) {
            state.SkipWithError(("the drive stopped: " + game.failure).c_str());
            return;
        }
        state.SetIterationTime(timed / kFramesTimed);
    }
}

void BM_GameFrameDriving(benchmark::State& state) { DriveTimed(state, true); }
void BM_GameFrameDrivingWithoutUiPass(benchmark::State& state) { DriveTimed(state, false); }

BENCHMARK(BM_GameFrameDriving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameDrivingWithoutUiPass)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
