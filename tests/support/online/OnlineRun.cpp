/*
 * Runs a server and two games as child processes and gathers their outputs into one result. The
 * server comes first, because its port must be read from its output before a game's arguments can
 * be built. The second game starts at once or when the first has printed the marker text, and a
 * loop then polls the children until both games end, something fails or time runs out.
 */
#include "support/online/OnlineRun.h"

#include <memory>
#include <regex>

#include "support/online/ChildProcess.h"

namespace online_testing {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;
// The longest single wait for output, and so roughly how late a passed deadline can be noticed.
constexpr milliseconds kPoll{200};

std::vector<std::string> GameArguments(const OnlineRun::Setup& setup, const OnlineRun::Game& game,
                                       std::uint16_t port) {
    std::vector<std::string> arguments{"--fast", "--data", game.dataFolder.string(), "--backend",
                                       setup.backendFolder.string(), "--server",
                                       "127.0.0.1:" + std::to_string(port)};
    if (!game.script.empty()) arguments.insert(arguments.end(), {"--script", game.script.string()});
    arguments.insert(arguments.end(), game.arguments.begin(), game.arguments.end());
    return arguments;
}

std::string Describe(const char* name, const ChildProcess* child) {
    if (child == nullptr) return std::string("\n--- ") + name + ": not started\n";
    std::string state = child->ExitCode() ? "exit " + std::to_string(*child->ExitCode()) : std::string("running");
    // A child that could not be started has no exit code and would read as "running", so its
    // failure text replaces the state.
    if (!child->failure().empty()) state = child->failure();
    return std::string("\n--- ") + name + " (" + state + "):\n" + child->Output();
}

}  // namespace

OnlineRun::Result OnlineRun::Run(const Setup& setup) {
    Result result;
    const auto deadline = Clock::now() + setup.timeLimit;
    ChildProcess server(setup.serverProgram.string(), {"--port", "0"});
    // Games still running when Run returns early are killed by ChildProcess's destructor, before
    // the server's, as they are declared after it.
    std::unique_ptr<ChildProcess> first, second;

    const auto fail = [&](const std::string& why) {
        server.Stop(milliseconds(2000));
        result.failure = why + Describe("server", &server) + Describe("first game", first.get()) +
                         Describe("second game", second.get());
        result.serverOutput = server.Output();
        result.firstOutput = first ? first->Output() : "";
        result.secondOutput = second ? second->Output() : "";
        return result;
    };
    if (!server.Started()) return fail(server.failure());

    // The server names the port it was given in its start line.
    static const std::regex kStartLine("Game server listening on UDP port ([0-9]+)");
    std::smatch match;
    while (!std::regex_search(server.Output(), match, kStartLine)) {
        if (!server.Running()) return fail("the game server ended before it listened");
        if (Clock::now() >= deadline) return fail("the game server did not announce its port in time");
        server.Pump(kPoll);
    }
    // The match points into the server's output text, so the port is taken out before another Pump
    // can change that text.
    result.serverPort = static_cast<std::uint16_t>(std::stoi(match[1].str()));

    first = std::make_unique<ChildProcess>(setup.gameProgram.string(),
                                           GameArguments(setup, setup.first, result.serverPort));
    if (!first->Started()) return fail(first->failure());
    const auto startSecond = [&] {
        second = std::make_unique<ChildProcess>(setup.gameProgram.string(),
                                                GameArguments(setup, setup.second, result.serverPort));
        return second->Started();
    };
    // With no marker the second game starts here, so inside the loop a null second means the
    // marker is still awaited.
    if (setup.secondAfter.empty() && !startSecond()) return fail(second->failure());

    for (;;) {
        std::vector<ChildProcess*> watched{&server, first.get()};
        if (second) watched.push_back(second.get());
        ChildProcess::PumpAll(watched, kPoll);
        // This comes before the check for the first game's end, so a first game that prints the
        // marker and exits with 0 in the same poll still gets its partner started.
        if (!second && first->Output().find(setup.secondAfter) != std::string::npos && !startSecond())
            return fail(second->failure());
        // A death by signal counts as a failure too: signal 9 gives exit code 137.
        for (ChildProcess* game : {first.get(), second.get()})
            if (game && game->ExitCode() && *game->ExitCode() != 0)
                return fail(std::string(game == first.get() ? "the first" : "the second") + " game failed");
        if (!server.Running()) return fail("the game server ended while the games were running");
        if (!second && !first->Running())
            return fail("the first game ended without printing \"" + setup.secondAfter + "\"");
        // Both games ended with 0 if this is reached, since other codes returned above. Testing it
        // before the deadline lets a run that finishes during the last poll succeed.
        if (second && !first->Running() && !second->Running()) break;
        if (Clock::now() >= deadline) return fail("the run took longer than its time limit");
    }

    server.Stop(milliseconds(2000));
    result.ok = true;
    result.serverOutput = server.Output();
    result.firstOutput = first->Output();
    result.secondOutput = second->Output();
    return result;
}

}  // namespace online_testing
