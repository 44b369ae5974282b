#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace online_testing {

// Two players' games against one game server, each game its own process with its own data folder, both on
// one backend folder: truckserver on any free port, then two truckgame runs at fast pace pointed at it.
class OnlineRun {
public:
    struct Game {
        std::filesystem::path dataFolder;
        std::filesystem::path script;           // none: the game plays no actions
        std::vector<std::string> arguments;     // more options for this game (--seconds ...)
    };
    struct Setup {
        std::filesystem::path serverProgram;    // truckserver
        std::filesystem::path gameProgram;      // truckgame
        std::filesystem::path backendFolder;
        Game first, second;
        // The second game starts only once the first has printed a line containing this (its room made,
        // say); empty: both start at once.
        std::string secondAfter;
        // The whole run, server start to both games' end.
        std::chrono::seconds timeLimit{60};
    };
    struct Result {
        bool ok = false;
        std::string failure;                    // why the run failed, with every output
        std::uint16_t serverPort = 0;
        std::string serverOutput, firstOutput, secondOutput;
    };

    static Result Run(const Setup& setup);
};

}  // namespace online_testing
