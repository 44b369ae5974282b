/*
 * Gathers log messages through a sink registered for the object's lifetime, and hands them over in
 * batches through Take.
 */
#include "content/play/GameLogLines.h"

#include <mutex>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace content::play {

struct GameLogLines::Shared {
    std::mutex mutex;
    std::vector<std::string> lines;
    // The thread that constructs the object counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
    std::function<bool(const std::string&)> keep;
};

GameLogLines::GameLogLines(std::function<bool(const std::string&)> keep) : _shared(std::make_shared<Shared>()) {
    _shared->keep = std::move(keep);
    _sink = engine::Log::AddSink([shared = _shared](const std::string& message, const std::string&, engine::LogType) {
        // The thread test comes first, so `keep` runs only on the constructing thread, and without
        // the mutex held.
        if (std::this_thread::get_id() != shared->mainThread || (shared->keep && !shared->keep(message))) return;
        const std::lock_guard lock(shared->mutex);
        shared->lines.push_back(message);
    });
}

GameLogLines::~GameLogLines() { engine::Log::RemoveSink(_sink); }

std::vector<std::string> GameLogLines::Take() {
    const std::lock_guard lock(_shared->mutex);
    // Leaves an empty list behind, so no line is handed out twice.
    return std::exchange(_shared->lines, {});
}

}  // namespace content::play
