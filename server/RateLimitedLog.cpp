/*
 * Info and Warning share one budget of lines per second. Both go through Write, which lets Roll
 * close a finished window before it counts the line.
 */
#include "server/RateLimitedLog.h"

#include <string>

#include <fmt/format.h>

namespace TorvenNet::Server {

void RateLimitedLog::Roll(Clock::time_point now) {
    // A window starts at the first call after the last one ended, not on whole seconds.
    if (started_ && now - windowStart_ < std::chrono::seconds(1)) return;
    if (suppressed_ > 0 && log_.Warning)
        log_.Warning(fmt::format("{0} further lines about {1} were not logged", suppressed_, subject_));
    started_ = true;
    windowStart_ = now;
    linesInWindow_ = 0;
    suppressed_ = 0;
}

void RateLimitedLog::Write(Clock::time_point now, const ServerLog::Output& output, std::string_view line) {
    Roll(now);
    // With a limit of 20, the 21st line in a window is only counted.
    if (linesInWindow_ >= linesPerSecond_) {
        ++suppressed_;
        return;
    }
    ++linesInWindow_;
    if (output) output(line);
}

void RateLimitedLog::Info(Clock::time_point now, std::string_view line) { Write(now, log_.Info, line); }

void RateLimitedLog::Warning(Clock::time_point now, std::string_view line) { Write(now, log_.Warning, line); }

}  // namespace TorvenNet::Server
