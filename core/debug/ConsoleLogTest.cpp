#include "core/debug/ConsoleLogTest.h"

#include <fstream>
#include <mutex>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

namespace {

// The log reports from whichever thread logged, also while the component goes away on the main thread, so the
// append touches neither the component nor the app's settings; one append at a time keeps entries whole.
void Append(const std::filesystem::path& path, const std::string& logString, const std::string& stackTrace) {
    if (path.empty()) return;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // A failed open or write leaves the stream failed, and that is all: nothing is thrown or logged (a log
    // line here would come straight back).
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file) file << logString << stackTrace;
}

}  // namespace

void ConsoleLogTest::OnCreated() {
    engine::World::KeepAcrossLoads(&gameObject());
    _listener = engine::Log::AddListener(
        [path = FilePath()](const std::string& message, const std::string& stackTrace, engine::LogType) {
            Append(path, message, stackTrace);
        });
}

void ConsoleLogTest::Unsubscribe() {
    if (_listener == 0) return;
    engine::Log::RemoveListener(_listener);
    _listener = 0;
}

std::filesystem::path ConsoleLogTest::FilePath() {
    const std::filesystem::path& folder = engine::App::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

void ConsoleLogTest::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType /*type*/) {
    Append(FilePath(), logString, stackTrace);
}

}  // namespace Jov
