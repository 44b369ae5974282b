// The game, headless: boots the engine with the start-up scene and runs it.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Truck game (headless)"};
    std::string dataFolder = "data";
    int frames = 10;
    cli.add_option("--data", dataFolder, "Folder for preferences and the local backend's database");
    cli.add_option("--frames", frames, "How many frames to run")->check(CLI::PositiveNumber);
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
    engine::Scenes::Load(content::kStartupScene);
    for (int frame = 0; frame < frames; ++frame)
        if (!runtime.Step()) break;
    engine::Log::Info("Stopped after " + std::to_string(runtime.TimeData().frameCount) + " frames");
    return 0;
}
