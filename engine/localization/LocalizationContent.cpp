/*
 * Holds the process-wide registry of locales and string tables that content fills and runs read. A
 * table text is parsed and checked in full before the registry is touched, so a rejected one
 * changes nothing. Lookups of a table or a locale hand out copies, which a run can alter without
 * affecting the registry.
 */
#include "engine/localization/LocalizationContent.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

using TableKey = std::pair<std::string, std::string>;  // collection, locale name

// Locales keep registration order because initialisation picks the first one. Tables sort by
// collection, then locale name, which gives CollectionsOf its sorted result.
struct Registry {
    std::vector<Locale> locales;
    std::map<TableKey, StringTable::Entries, std::less<>> tables;
};

// Built on first use, so it is ready even for a registration made during static initialisation.
Registry& Content() {
    static Registry registry;
    return registry;
}

// The entries of a table text, or why it is not one.
std::optional<StringTable::Entries> ParseTable(std::string_view jsonText, std::string& why) {
    // The last argument turns exceptions off; bad text gives a discarded value instead, caught by
    // the next check.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded()) {
        why = "it is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    StringTable::Entries entries;
    // One value that is not a string rejects the whole table: {"a": "x", "b": 1} gives none, with
    // "b" named in why. An empty object passes as a table without entries.
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            why = fmt::format("the value of \"{}\" is not a string", key);
            return std::nullopt;
        }
        entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

}  // namespace

void LocalizationContent::AddLocale(std::string name, std::string code) {
    for (auto& locale : Content().locales)
        if (locale.name == name) {
            locale.code = std::move(code);
            return;
        }
    Content().locales.push_back({std::move(name), std::move(code)});
}

// This is the live list: a later AddLocale may move its elements, so keep no reference to one
// across that call.
const std::vector<Locale>& LocalizationContent::Locales() { return Content().locales; }

std::optional<Locale> LocalizationContent::FindLocale(std::string_view name) {
    for (const auto& locale : Content().locales)
        if (locale.name == name) return locale;
    return std::nullopt;
}

bool LocalizationContent::AddTable(std::string collection, std::string localeName, std::string_view jsonText) {
    std::string why;
    auto entries = ParseTable(jsonText, why);
    if (!entries) {
        Log::Error(fmt::format("Localization: string table \"{}\" for locale \"{}\" not registered: {}", collection,
                               localeName, why));
        return false;
    }
    // Replaces the pair's earlier entries as a whole, without merging. The locale name need not be
    // registered as a locale.
    Content().tables.insert_or_assign(TableKey(std::move(collection), std::move(localeName)), std::move(*entries));
    return true;
}

std::optional<StringTable::Entries> LocalizationContent::Table(std::string_view collection,
                                                               std::string_view localeName) {
    const auto& tables = Content().tables;
    auto it = tables.find(TableKey(collection, localeName));
    if (it == tables.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> LocalizationContent::CollectionsOf(std::string_view localeName) {
    std::vector<std::string> collections;
    for (const auto& [key, entries] : Content().tables)
        if (key.second == localeName) collections.push_back(key.first);
    return collections;
}

}  // namespace engine
