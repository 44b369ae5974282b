#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "server/ServerLog.h"

namespace TorvenNet::Server {

// Lines that peers can cause at will, at most a fixed number per second, so that a flood of frames cannot
// flood the log as well. What was held back is counted and reported, naming the lines' subject, once the
// next second begins.
class RateLimitedLog {
public:
    using Clock = std::chrono::steady_clock;

    RateLimitedLog(const ServerLog& log, int linesPerSecond, std::string subject)
        : log_(log), linesPerSecond_(linesPerSecond), subject_(std::move(subject)) {}

    void Info(Clock::time_point now, std::string_view line);
    void Warning(Clock::time_point now, std::string_view line);
    // Reports what was held back once its second is over, also when no further line comes.
    void Tick(Clock::time_point now) { Roll(now); }
    std::size_t Suppressed() const { return suppressed_; }

private:
    void Roll(Clock::time_point now);
    void Write(Clock::time_point now, const ServerLog::Output& output, std::string_view line);

    const ServerLog& log_;
    int linesPerSecond_;
    std::string subject_;
    Clock::time_point windowStart_{};
    bool started_ = false;
    int linesInWindow_ = 0;
    std::size_t suppressed_ = 0;
};

}  // namespace TorvenNet::Server
