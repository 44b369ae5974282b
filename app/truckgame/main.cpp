// The game, headless: boots the engine with the start-up scene and runs it at 60 frames a second, then tells
// where the start-up routine stands.
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "content/Content.h"
#include "backend/PlayFabManager.h"
#include "core/managers/GameManager.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Truck game (headless)"};
    std::string dataFolder = "data";
    double seconds = 6;
    cli.add_option("--data", dataFolder, "Folder for preferences and the local backend's database");
    cli.add_option("--seconds", seconds, "How long to run")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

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
    } catch (const std::exception& error) {
        std::cerr << "Cannot start the backend service: " << error.what() << "\n";
        return 1;
    }
    engine::Scenes::Load(content::kStartupScene);

    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto next = Clock::now();
    while (Clock::now() < end && runtime.Step()) {
        next += kFrame;
        std::this_thread::sleep_until(next);
    }
    std::cout << "Stopped after " << runtime.TimeData().frameCount << " frames\n";

    // The start-up routine switches the engine log off first thing, so its progress is told here.
    const Jov::GameManager* game = Jov::GameManager::Instance.get();
    if (!game) {
        std::cout << "Start-up: the start-up scene has no game manager\n";
        return 1;
    }
    std::cout << "Start-up: " << game->StartupWait() << "\n";
    if (const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get())
        std::cout << "Backend start-up: step " << backend->StartupStep() << " of 8"
                  << (backend->StartupStep() == 0 ? " (waiting for a sign-in)" : "") << "\n";
    return 0;
}
