#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "server/ServerLog.h"

namespace TorvenNet::Server {

// Warnings about what peers send, at most a fixed number per second, so that a flood of bad frames cannot
// flood the log as well. What was held back is counted and reported once the next second begins.
class RateLimitedLog {
public:
    using Clock = std::chrono::steady_clock;

    RateLimitedLog(const ServerLog& log, int linesPerSecond) : log_(log), linesPerSecond_(linesPerSecond) {}

    void Warning(Clock::time_point now, std::string_view line);
    std::size_t Suppressed() const { return suppressed_; }

private:
    void Roll(Clock::time_point now);

    const ServerLog& log_;
    int linesPerSecond_;
    Clock::time_point windowStart_{};
    bool started_ = false;
    int linesInWindow_ = 0;
    std::size_t suppressed_ = 0;
};

}  // namespace TorvenNet::Server
