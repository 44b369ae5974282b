/*
 * Walks a fixed list of locales, registering each one with the engine and then handing over the
 * whole text of its JSON file as that locale's table. An unreadable or rejected file ends the loop
 * with an exception, so locales handled before it stay registered.
 */
#include "content/LocalizationTables.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/localization/Localization.h"

namespace content {
namespace {

struct LocaleFile {
    const char* name;
    const char* code;
};
constexpr LocaleFile kLocales[] = {{"en", "en"}, {"tr", "tr-TR"}};

std::string ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("localisation table missing: " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void RegisterLocalization() {
    const std::filesystem::path folder = std::filesystem::path(TRUCK_CONTENT_DIR) / "localization";
    for (const LocaleFile& locale : kLocales) {
        // The file is found by the short name, not the code: "tr" reads tr.json although its code
        // is "tr-TR".
        const std::filesystem::path file = folder / (std::string(locale.name) + ".json");
        engine::Localization::RegisterLocale(locale.name, locale.code);
        if (!engine::Localization::RegisterTable(kStringTable, locale.name, ReadTable(file)))
            throw std::runtime_error("localisation table malformed: " + file.string());
    }
}

}  // namespace content
