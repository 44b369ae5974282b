/*
 * Generates the event level table as JSON and installs it in a title data folder. The rows come
 * from the list of street event kinds, one for each kind, slot and level. WriteEventLevelData puts
 * the text in a temporary file and renames it over the target, returning an error text on failure
 * and nullopt on success.
 */
#include "platform/backend/service/seed/EventLevels.h"

#include <fstream>
#include <system_error>

namespace platform::backend::service {

std::string EventLevelName(std::string_view prefix, int slot, int level) {
    return std::string(prefix) + std::to_string(slot) + "_" + std::to_string(level);
}

std::string EventLevelDataText() {
    // One row per line keeps the 280 rows readable and their diffs small.
    std::string text = "{\n  \"eventLevelDBList\": [\n";
    bool first = true;
    for (const StreetEventKind& kind : kStreetEventKinds)
        for (int slot = 0; slot < kind.slots; ++slot)
            for (int level = 0; level < kStreetEventLevels; ++level) {
                // The comma goes before every row but the first, so none trails the last.
                if (!first) text += ",\n";
                first = false;
                // Cash grows evenly with the level: a base of 100 gives 100, 200, 300.
                text += "    {\"Name\": " + Json(EventLevelName(kind.prefix, slot, level)).dump() +
                        ", \"CashValue\": " + std::to_string(kind.baseCash * (level + 1)) + "}";
            }
    text += "\n  ]\n}\n";
    return text;
}

std::optional<std::string> WriteEventLevelData(const std::filesystem::path& titleDataFolder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(titleDataFolder, ec))
        return titleDataFolder.string() + ": not a folder";
    const std::filesystem::path target = titleDataFolder / "EventLevelData.json";
    const std::filesystem::path temporary = titleDataFolder / "EventLevelData.json.tmp";
    const std::string text = EventLevelDataText();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a late write error shows in the test below.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return temporary.string() + ": cannot be written";
        }
    }
    // The old file stays whole until the new one is complete.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // A separate code keeps the rename's error for the message.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return target.string() + ": cannot be replaced: " + ec.message();
    }
    return std::nullopt;
}

}  // namespace platform::backend::service
