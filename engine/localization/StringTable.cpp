/*
 * Keeps a key-to-text map and answers lookups with copies, so an entry already handed out is
 * unaffected by a later Set.
 */
#include "engine/localization/StringTable.h"

#include <utility>

namespace engine {

StringTable::StringTable(std::string collection, Locale locale, Entries entries)
    : collection_(std::move(collection)), locale_(std::move(locale)), entries_(std::move(entries)) {}

// The map's transparent std::less<> lets find take the string_view without building a std::string.
std::optional<StringTableEntry> StringTable::Lookup(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return StringTableEntry(it->first, it->second);
}

void StringTable::Set(std::string key, std::string text) { entries_.insert_or_assign(std::move(key), std::move(text)); }

}  // namespace engine
