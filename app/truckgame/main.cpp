// The game, headless: boots the engine with the start-up scene at 60 frames a second and plays a script of
// player actions against its screens (none: the player only watches), printing what the player would see,
// until the menu scene is loaded. With --fast the frames run back to back on a simulated clock and the
// backend answers on the main thread, so a script plays the same way every time. Games started with one
// --backend folder and each its own --data folder are players of one backend, as phones are of one service.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "content/FolderLock.h"
#include "content/PlayerFolder.h"
#include "content/SdkConfiguration.h"
#include "content/play/FrameLoop.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "engine/App.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "platform/transport/RunNetwork.h"
#include "platform/transport/ServerAddress.h"

namespace {

// Why the game cannot keep its files in `folder`, or nothing when it can. Writing is tried, not inferred from
// permissions, so a read-only file system or a full disk is caught before the game starts rather than in the
// middle of a save.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot write in it (") + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// Holds `folder` (made when missing, the user's only) for this run, before anything in it is written. Nothing when the game
// cannot, with the message already printed.
std::unique_ptr<content::FolderLock> HoldFolder(const std::filesystem::path& folder, const char* role,
                                                content::FolderLock::Use use) {
    if (const std::error_code error = content::MakePrivateFolder(folder)) {
        std::cerr << "Cannot use the " << role << " folder " << folder.string() << ": " << error.message() << "\n";
        return nullptr;
    }
    try {
        auto lock = std::make_unique<content::FolderLock>(folder, use);
        if (lock->Held()) return lock;
        std::cerr << "The " << role << " folder " << folder.string() << " is in use by another game";
        if (lock->OtherGame() != 0) std::cerr << " (process " << lock->OtherGame() << ")";
        if (use == content::FolderLock::Use::Shared) std::cerr << " as its data folder";
        std::cerr << ".\n";
    } catch (const std::exception& failure) {
        std::cerr << "Cannot use the " << role << " folder " << folder.string() << ": " << failure.what() << "\n";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Truck game (headless)"};
    std::string dataFolder = "data";
    std::string scriptFile;
    double seconds = 120;
    bool fast = false;
    bool developer = false;
    std::string backendFolder;
    std::optional<platform::transport::ServerAddress> server;
    cli.add_option("--data", dataFolder,
                   "Folder for this player's files: preferences, credentials, device id (and the backend's, "
                   "unless --backend names another folder)");
    cli.add_option("--backend", backendFolder,
                   "Folder for the local backend: its database and key pairs (default: the data folder). Games "
                   "started with one backend folder and each its own data folder are players of one backend");
    cli.add_option_function<std::string>(
           "--server",
           [&server](const std::string& text) {
               std::string error;
               server = platform::transport::ServerAddress::Parse(text, error);
               if (!server) throw CLI::ValidationError("--server", error);
           },
           "The game server to play online on, as HOST:PORT, in place of the one the game names")
        ->type_name("HOST:PORT");
    cli.add_option("--script", scriptFile, "Player actions to play, one a line (see content/play/PlayScript.h)");
    // Checked as one number: a plain range check lets "nan" through, since every comparison with it is false.
    const CLI::Validator waitBound(
        [](std::string& text) {
            double value = 0;
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value <= 0 ||
                value > content::play::kLongestWaitSeconds)
                return "Value " + text + " is not a number of seconds above 0 and at most a day (86400)";
            return std::string();
        },
        "SECONDS");
    cli.add_option("--seconds", seconds,
                   "Longest wait for a screen or scene before giving up, at most a day (simulated seconds "
                   "under --fast)")
        ->check(waitBound);
    cli.add_flag("--fast", fast,
                 "Frames back to back on a simulated clock, 1/60 s each, with the backend answering on the main "
                 "thread: every run plays the same frames, as fast as the machine allows");
    cli.add_flag("--developer", developer,
                 "A developer build: the debug console with the game's options and actions (see the script "
                 "verbs get-option, set-option and run-action) and the developer test scene");
    CLI11_PARSE(cli, argc, argv);

    content::play::Script script;
    if (!scriptFile.empty()) {
        script = content::play::LoadScript(scriptFile);
        if (!script.Ok()) {
            std::cerr << scriptFile << ": " << script.error << "\n";
            return 2;
        }
    }

    // A second game on one data folder would make a second account on a first start, and lose preference
    // updates later: the folder is this game's until it ends. A backend folder of its own is shared.
    const auto dataLock = HoldFolder(dataFolder, "data", content::FolderLock::Use::Exclusive);
    if (!dataLock) return 1;
    std::unique_ptr<content::FolderLock> backendLock;
    std::error_code sameError;
    if (!backendFolder.empty() && !std::filesystem::equivalent(backendFolder, dataFolder, sameError)) {
        backendLock = HoldFolder(backendFolder, "backend", content::FolderLock::Use::Shared);
        if (!backendLock) return 1;
    }
    if (const auto problem = FolderProblem(dataFolder)) {
        std::cerr << "Cannot use the data folder " << dataFolder << ": " << *problem << "\n";
        return 1;
    }
    if (!backendFolder.empty()) {
        if (const auto problem = FolderProblem(backendFolder)) {
            std::cerr << "Cannot use the backend folder " << backendFolder << ": " << *problem << "\n";
            return 1;
        }
    }

    using content::play::FrameLoop;
    const auto pace = fast ? FrameLoop::Pace::Fast : FrameLoop::Pace::WallClock;
    engine::Runtime::Options options;
    options.clock = FrameLoop::ClockFor(pace);
    options.dataFolder = dataFolder;
    engine::Runtime runtime(std::move(options));
    // A new runtime starts with the app's settings at their defaults; the developer aids register with the
    // content when the flag is on.
    engine::App::SetDeveloperBuild(developer);

    content::RegisterAll();
    content::ConfigureSdks(runtime);
    try {
        // A worker thread's answers land in whichever frame is running when they are ready; on the main
        // thread they land in the same frame every run.
        content::StartBackend(runtime, !fast, backendFolder);
    } catch (const content::PlayerFolderError& failure) {
        std::cerr << "Cannot use the data folder: " << failure.what() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << "Cannot start the backend service: " << failure.what() << "\n";
        return 1;
    }
    if (server) runtime.System<platform::transport::RunNetwork>().SetServer(*server);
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
