/*
 * Puts a text into a data folder file in two stages, write and rename, each of which logs its own
 * failure, cleans up and returns false.
 */
#include "core/data/DataFolderFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/App.h"
#include "engine/Log.h"

namespace Jov {

bool ReplaceDataFolderFile(const std::string& writer, const std::string& fileName, const std::string& text) {
    if (engine::App::DataFolder().empty()) {
        engine::Log::Info(writer + ": no data folder, " + fileName + " is not written");
        return false;
    }
    const std::filesystem::path target = engine::App::DataFolder() / fileName;
    const std::filesystem::path temporary = engine::App::DataFolder() / (fileName + ".tmp");
    std::error_code error;
    {
        // The enclosing block closes the stream before the rename, which some systems refuse for
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Brings buffered write errors into the stream state before it is tested.
        out.flush();
        if (!out) {
            engine::Log::Error(writer + ": cannot write " + temporary.string());
            // A folder that happens to have the temporary name makes the open fail too; the type
            // check leaves it in place.
            if (std::filesystem::is_regular_file(temporary, error)) std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::Log::Error(writer + ": cannot replace " + target.string() + ": " + error.message());
        // This overwrites error, so its message has to be logged first.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace Jov
