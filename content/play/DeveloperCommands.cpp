/*
 * Passes the script runner's option and action commands to the debug console and words each
 * outcome as a printable line. The three basic commands check for a developer build before
 * touching the console, so in a player build nothing is read, written or run. Reading and writing
 * share one formatter, which puts a refusal ahead of any value.
 */
#include "content/play/DeveloperCommands.h"

#include "content/play/GameLogLines.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "platform/debugconsole/DebugConsole.h"

namespace content::play {

namespace {

using platform::debugconsole::DebugConsole;

const char* const kPlayerBuild = "Refused: the debug console is only there in a developer build (truckgame --developer)";

std::string Shown(const std::string& name, const DebugConsole::Reply& reply) {
    if (!reply.Ok()) return "Refused: " + reply.refusal;
    return "Option " + name + ": " + DebugConsole::Text(reply.value);
}

}  // namespace

std::string DeveloperCommands::GetOption(const std::string& name) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    return Shown(name, DebugConsole::Read(name));
}

std::string DeveloperCommands::SetOption(const std::string& name, const std::string& value) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    // Prints the value from the console's reply, not the text that was typed, so the two may be
    // written differently.
    return Shown(name, DebugConsole::WriteText(name, value));
}

std::string DeveloperCommands::RunAction(const std::string& name) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    const std::string refusal = DebugConsole::Run(name);
    return refusal.empty() ? "Action " + name + " run" : "Refused: " + refusal;
}

std::vector<std::string> DeveloperCommands::RunActionShowingLog(const std::string& name) {
    // Only the action's own lines: other threads log meanwhile too.
    GameLogLines logged;
    // The collector above has to exist before the action runs, or the action's lines would be
    // missed. The action's own answer stays first and the log follows it.
    std::vector<std::string> lines{RunAction(name)};
    for (const std::string& line : logged.Take()) lines.push_back("Log: " + line);
    return lines;
}

}  // namespace content::play
