#pragma once

#include <string>
#include <utility>

namespace engine {

// One key of a string table with its text in the table's locale.
class StringTableEntry {
public:
    StringTableEntry(std::string key, std::string text) : key_(std::move(key)), text_(std::move(text)) {}

    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }

private:
    std::string key_;
    std::string text_;
};

}  // namespace engine
