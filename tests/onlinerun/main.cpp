// Runs two players' games against one game server, as CTest runs it: truckserver on any free port, two
// truckgame processes on fresh data folders and one fresh backend folder, each with its own script. Prints
// every output and fails when either game fails or the time limit passes.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "support/online/OnlineRun.h"

// Exits with 1 when the run fails or the compared lines differ, and with 0 otherwise. The folder
// is removed only on success, so a failed run leaves its database and data folders to look at.
int main(int argc, char** argv) {
    CLI::App cli{"Two games on one game server and one backend"};
    online_testing::OnlineRun::Setup setup;
    std::filesystem::path folder;
    int seconds = 60;
    cli.add_option("--server-program", setup.serverProgram, "The game server (truckserver)")->required();
    cli.add_option("--game-program", setup.gameProgram, "The game (truckgame)")->required();
    cli.add_option("--folder", folder, "Made anew for the run: the backend folder and both data folders")->required();
    cli.add_option("--first-script", setup.first.script, "The first game's script");
    cli.add_option("--second-script", setup.second.script, "The second game's script");
    cli.add_option("--second-after", setup.secondAfter,
                   "Start the second game once the first has printed a line containing this text");
    std::string same;
    cli.add_option("--same-line", same,
                   "Fail unless both games printed a line containing this text, and the first such lines are equal");
    cli.add_option("--seconds", seconds, "Time limit of the whole run, in seconds")->check(CLI::Range(1, 600));
    // This macro returns from main on bad arguments or a call for help, so nothing on disk is
    // touched before the options are accepted.
    CLI11_PARSE(cli, argc, argv);

    // Deletes everything at the given path, whatever it holds, so that no account from an earlier
    // run is signed in again. A missing folder is no error.
    std::filesystem::remove_all(folder);
    setup.backendFolder = folder / "backend";
    setup.first.dataFolder = folder / "first";
    setup.second.dataFolder = folder / "second";
    setup.timeLimit = std::chrono::seconds(seconds);
    const auto result = online_testing::OnlineRun::Run(setup);
    if (!result.ok) {
        std::cout << "Failed: " << result.failure << "\n";
        return 1;
    }
    if (!same.empty()) {
        // Gives the first line that contains the text, or an empty string. As the text itself is
        // not empty here, a matching line cannot be empty, so empty means no match.
        const auto firstLine = [&same](const std::string& output) {
            std::istringstream lines(output);
            for (std::string line; std::getline(lines, line);)
                if (line.find(same) != std::string::npos) return line;
            return std::string();
        };
        const std::string first = firstLine(result.firstOutput), second = firstLine(result.secondOutput);
        // When neither game printed the text, both strings are empty and equal, so the comparison
        // alone would pass; the check for empty catches that. When only the second lacks it, the
        // two strings differ.
        if (first.empty() || first != second) {
            std::cout << "Failed: the games' lines with \"" << same << "\" differ: \"" << first << "\" and \"" << second
                      << "\"\n--- first game:\n" << result.firstOutput << "--- second game:\n" << result.secondOutput;
            return 1;
        }
    }
    std::cout << "Game server on UDP port " << result.serverPort << "\n--- first game:\n" << result.firstOutput
              << "--- second game:\n" << result.secondOutput << "--- server:\n" << result.serverOutput;
    std::filesystem::remove_all(folder);
    return 0;
}
