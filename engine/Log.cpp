/*
 * Passes log lines to standard error, listeners and sinks. Write picks the receivers under the
 * state's mutex and calls them after releasing it, so receivers may run on several threads at
 * once. The setters take the same mutex, and those that change the switch or the sinks also
 * refresh the atomic flag behind Active.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    // Listeners and sinks draw ids from one counter, so an id handed to the wrong remove function
    // matches nothing.
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    std::vector<std::pair<int, Log::Listener>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Info: return "Info";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Info";
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught here. Types outside
// std::exception get the fixed text.
std::string Log::Describe(std::exception_ptr error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void Log::Write(LogType type, std::string_view message) {
    // Copy the receivers out so a receiver may log or change the lists without deadlocking.
    std::vector<Listener> receivers;
    bool toConsole = false;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // Sinks are gathered before the switch is tested, which is how they still get lines while
        // logging is off.
        for (auto& [id, sink] : s.sinks) receivers.push_back(sink);
        if (s.enabled) {
            for (auto& [id, listener] : s.listeners) receivers.push_back(listener);
            toConsole = s.console;
        }
    }
    // A string_view need not end in a null, which "%s" needs, and receivers take a std::string.
    const std::string text(message);
    if (toConsole) std::fprintf(stderr, "[%s] %s\n", TypeName(type), text.c_str());
    static const std::string noStackTrace;
    // The calls use the copied list, so a receiver removed after the copy was made can still get
    // this line.
    for (auto& receiver : receivers) receiver(text, noStackTrace, type);
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }
void Log::Exception(std::exception_ptr error) { Write(LogType::Exception, Describe(error)); }

// Called with the state's lock held.
void Log::RefreshActive() { active_.store(State().enabled || !State().sinks.empty(), std::memory_order_relaxed); }

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
    RefreshActive();
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetConsoleOutput(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

// No refresh of the active flag is needed: a listener hears lines only while logging is on, and
// then the flag is already true.
int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

int Log::AddSink(Listener sink) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    RefreshActive();
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
    RefreshActive();
}

}  // namespace engine
