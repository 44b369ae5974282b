// The game, headless: boots the engine with the start-up scene at 60 frames a second and plays a script of
// player actions against its screens (none: the player only watches), printing what the player would see,
// until the menu scene is loaded.
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "content/Content.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Truck game (headless)"};
    std::string dataFolder = "data";
    std::string scriptFile;
    double seconds = 120;
    cli.add_option("--data", dataFolder, "Folder for preferences and the local backend's database");
    cli.add_option("--script", scriptFile, "Player actions to play, one a line (see content/play/PlayScript.h)");
    cli.add_option("--seconds", seconds, "Longest wait for a screen or scene before giving up")
        ->check(CLI::PositiveNumber);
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

    engine::Runtime::Options options;
    options.clock = std::make_unique<engine::WallClock>();
    options.dataFolder = dataFolder;
    engine::Runtime runtime(std::move(options));

    content::RegisterAll();
    try {
        content::StartBackend(runtime);
    } catch (const std::exception& failure) {
        std::cerr << "Cannot start the backend service: " << failure.what() << "\n";
        return 1;
    }
    engine::Scenes::Load(content::kStartupScene);

    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    const auto frame = [&] {
        const bool running = runtime.Step();
        next += kFrame;
        std::this_thread::sleep_until(next);
        return running;
    };
    content::play::Player::Options playOptions;
    playOptions.waitFrameLimit = static_cast<int>(seconds * 60);
    content::play::Player player(std::cout, frame, playOptions);
    const bool reached = player.Play(script.actions);
    std::cout << "Stopped after " << runtime.TimeData().frameCount << " frames\n";
    return reached ? 0 : 1;
}
