#pragma once

#include <stdexcept>
#include <string>

namespace platform::character {

// An item manager could not take an item; nothing of it was added.
class ItemAddError : public std::runtime_error {
public:
    explicit ItemAddError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform::character
