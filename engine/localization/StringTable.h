#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/Locale.h"
#include "engine/localization/StringTableEntry.h"

namespace engine {

// The texts of one collection in one locale, as a run loaded them. Texts are returned as written: placeholders
// in them are the caller's to fill.
class StringTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    StringTable(std::string collection, Locale locale, Entries entries = {});

    const std::string& Collection() const { return collection_; }
    const Locale& GetLocale() const { return locale_; }

    // The entry of `key` (compared exactly), or none.
    std::optional<StringTableEntry> Lookup(std::string_view key) const;

    // Adds or replaces the text of `key`.
    void Set(std::string key, std::string text);

private:
    std::string collection_;
    Locale locale_;
    Entries entries_;
};

}  // namespace engine
