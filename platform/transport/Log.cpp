/*
 * Routes the transport's three log levels into the engine's log on request, and writes prefixed
 * lines to standard error.
 */
#include "platform/transport/Log.h"

#include <iostream>

#include "engine/Log.h"

namespace platform::transport {

void Log::UseEngineLog() {
    Info = [](std::string_view line) { engine::Log::Info(line); };
    Warning = [](std::string_view line) { engine::Log::Warning(line); };
    Error = [](std::string_view line) { engine::Log::Error(line); };
}

// std::cerr flushes after every insertion, so '\n' suffices without std::endl.
void detail::WriteStandardError(std::string_view prefix, std::string_view line) { std::cerr << prefix << line << '\n'; }

}  // namespace platform::transport
