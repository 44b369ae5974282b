#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Log.h"

namespace Jov {

// Appends every message the engine log reports (while logging is on) with its stack trace to "ConsoleLog.txt"
// in the game's data folder. A developer aid that nothing in the game creates: a file that cannot be written
// is passed over, never a reason to stop the game.
class ConsoleLogTest : public engine::Component {
public:
    static constexpr const char* kFileName = "ConsoleLog.txt";

    void OnCreated() override;
    void OnAppQuit() override { Unsubscribe(); }
    // A component gone before the app quits must not be called by the log any more.
    void OnDestroyed() override { Unsubscribe(); }

    // The message directly followed by the stack trace, no separator; the type is not written.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    // Where the lines go; empty when the game keeps no data folder.
    static std::filesystem::path FilePath();

    ENGINE_COPYABLE(engine::Component);

private:
    void Unsubscribe();
    int _listener = 0;
};

}  // namespace Jov
