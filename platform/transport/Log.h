#pragma once

#include <functional>
#include <string_view>

namespace platform::transport {

namespace detail {
void WriteStandardError(std::string_view prefix, std::string_view line);
}

// The transport's own log: three outputs that users may point anywhere. By default warnings and errors go
// to standard error and info lines nowhere; UseEngineLog() sends all three to the engine log.
class Log {
public:
    using Output = std::function<void(std::string_view line)>;

    static inline Output Info = [](std::string_view) {};
    static inline Output Warning = [](std::string_view line) { detail::WriteStandardError("Warning: ", line); };
    static inline Output Error = [](std::string_view line) { detail::WriteStandardError("Error: ", line); };

    static void UseEngineLog();
};

}  // namespace platform::transport
