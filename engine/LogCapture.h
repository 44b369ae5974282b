#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine {

// Records every log line written while it lives, whatever the log switch says. Used by tests and by the
// game's script runner to show what was logged.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // How many lines contain `text` (of the given type, or of any type).
    int Count(std::string_view text) const;
    int Count(std::string_view text, LogType type) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    int sinkId_ = 0;
    std::vector<Line> lines_;
};

}  // namespace engine
