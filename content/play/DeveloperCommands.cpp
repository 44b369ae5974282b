#include "content/play/DeveloperCommands.h"

#include <memory>
#include <mutex>
#include <thread>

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
    return Shown(name, DebugConsole::WriteText(name, value));
}

std::string DeveloperCommands::RunAction(const std::string& name) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    const std::string refusal = DebugConsole::Run(name);
    return refusal.empty() ? "Action " + name + " run" : "Refused: " + refusal;
}

std::vector<std::string> DeveloperCommands::RunActionShowingLog(const std::string& name) {
    // Only the action's own lines: other threads (the backend's worker) log meanwhile too. A line from one of
    // them may reach the sink after its removal, so what it touches is shared with it.
    struct Logged {
        std::mutex mutex;
        std::vector<std::string> lines;
        std::thread::id mainThread = std::this_thread::get_id();
    };
    auto logged = std::make_shared<Logged>();
    const int sink = engine::Log::AddSink([logged](const std::string& message, const std::string&, engine::LogType) {
        if (std::this_thread::get_id() != logged->mainThread) return;
        const std::lock_guard lock(logged->mutex);
        logged->lines.push_back(message);
    });
    std::vector<std::string> lines{RunAction(name)};
    engine::Log::RemoveSink(sink);
    const std::lock_guard lock(logged->mutex);
    for (const std::string& line : logged->lines) lines.push_back("Log: " + line);
    return lines;
}

}  // namespace content::play
