// The game, headless: boots the engine with the start-up scene at 60 frames a second and plays a script of
// player actions against its screens (none: the player only watches), printing what the player would see,
// until the menu scene is loaded. With --fast the frames run back to back on a simulated clock and the
// backend answers on the main thread, so a script plays the same way every time.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "content/Content.h"
#include "content/PlayerFolder.h"
#include "content/SdkConfiguration.h"
#include "content/play/FrameLoop.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Truck game (headless)"};
    std::string dataFolder = "data";
    std::string scriptFile;
    double seconds = 120;
    bool fast = false;
    cli.add_option("--data", dataFolder, "Folder for preferences and the local backend's database");
    cli.add_option("--script", scriptFile, "Player actions to play, one a line (see content/play/PlayScript.h)");
    // A day is far beyond any wait a road has; the bound also keeps the frame count a frame loop can hold.
    constexpr double kLongestWait = 24 * 60 * 60;
    cli.add_option("--seconds", seconds,
                   "Longest wait for a screen or scene before giving up, at most a day (simulated seconds "
                   "under --fast)")
        ->check(CLI::PositiveNumber & CLI::Range(0.0, kLongestWait));
    cli.add_flag("--fast", fast,
                 "Frames back to back on a simulated clock, 1/60 s each, with the backend answering on the main "
                 "thread: every run plays the same frames, as fast as the machine allows");
    CLI11_PARSE(cli, argc, argv);

    content::play::Script script;
    if (!scriptFile.empty()) {
        script = content::play::LoadScript(scriptFile);
        if (!script.Ok()) {
            std::cerr << scriptFile << ": " << script.error << "\n";
            return 2;
        }
    }

    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        std::cerr << "Cannot use the data folder " << dataFolder << ": " << error.message() << "\n";
        return 1;
    }

    using content::play::FrameLoop;
    const auto pace = fast ? FrameLoop::Pace::Fast : FrameLoop::Pace::WallClock;
    engine::Runtime::Options options;
    options.clock = FrameLoop::ClockFor(pace);
    options.dataFolder = dataFolder;
    engine::Runtime runtime(std::move(options));

    content::RegisterAll();
    content::ConfigureSdks(runtime);
    try {
        // A worker thread's answers land in whichever frame is running when they are ready; on the main
        // thread they land in the same frame every run.
        content::StartBackend(runtime, !fast);
    } catch (const content::PlayerFolderError& failure) {
        std::cerr << "Cannot use the data folder: " << failure.what() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << "Cannot start the backend service: " << failure.what() << "\n";
        return 1;
    }
    engine::Scenes::Load(content::kStartupScene);

    FrameLoop loop(runtime, pace);
    content::play::Player::Options playOptions;
    // Both paces run 60 frames a second of their own clock.
    playOptions.waitFrameLimit = static_cast<int>(seconds * 60);
    content::play::Player player(std::cout, [&loop] { return loop.Frame(); }, playOptions);
    const bool reached = player.Play(script.actions);
    std::cout << "Stopped after " << runtime.TimeData().frameCount << " frames\n";
    return reached ? 0 : 1;
}
