#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

// The engine log. Lines go to standard error while logging is on; the game switches it off early in
// start-up. Listeners registered with AddListener see each line only while logging is on; a capture sink
// (tests) sees every line whatever the switch says.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::exception_ptr error);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Whether a line written now would reach anyone (logging on, or a sink attached). Lock-free, so hot
    // paths can skip building lines nobody reads.
    static bool Active() { return active_.load(std::memory_order_relaxed); }

    // Notification of every line written while logging is on. Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Sinks see every line, whether logging is on or off.
    static int AddSink(Listener sink);
    static void RemoveSink(int id);

    // Standard error output can be muted independently (tests keep their output readable).
    static void SetConsoleOutput(bool on);

    static const char* TypeName(LogType type);
    static std::string Describe(std::exception_ptr error);

private:
    static void RefreshActive();
    static inline std::atomic<bool> active_{true};
};

}  // namespace engine
