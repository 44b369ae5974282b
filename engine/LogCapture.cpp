/*
 * Registers a log sink for the object's lifetime and stores what it receives. The sink captures
 * this, so the destructor must remove it before lines_ goes away.
 */
#include "engine/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const std::string& message, const std::string&, LogType type) {
        lines_.push_back({type, message});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Counts matching lines, not occurrences; an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(std::string_view text, LogType type) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.type == type && line.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
