#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"

namespace engine {

// The locales and string tables content registers, once per process, like the built-in resource folder. Runs
// read it when they load a table, so a change reaches tables loaded afterwards, not those already loaded.
class LocalizationContent {
public:
    // Appends a locale; registering a name again replaces its code and keeps its place.
    static void AddLocale(std::string name, std::string code);
    static const std::vector<Locale>& Locales();
    static std::optional<Locale> FindLocale(std::string_view name);

    // `jsonText` must be one object of key -> string. Anything else is logged as an error naming the collection
    // and locale, and whatever was registered before for that pair stays. True when registered.
    static bool AddTable(std::string collection, std::string localeName, std::string_view jsonText);
    // The registered entries of that pair, or none.
    static std::optional<StringTable::Entries> Table(std::string_view collection, std::string_view localeName);
    // The collections registered for a locale, sorted by name.
    static std::vector<std::string> CollectionsOf(std::string_view localeName);
};

}  // namespace engine
