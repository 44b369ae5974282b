#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::character {

// What a character carries: an amount per item id.
class Inventory : public engine::Component {
public:
    // A positive amount adds to what is held; anything else changes nothing.
    void Add(int itemId, int amount);
    int Amount(int itemId) const;
    bool Holds(int itemId) const { return Amount(itemId) > 0; }
    const std::map<int, int>& items() const { return amounts_; }

private:
    std::map<int, int> amounts_;

public:
    ENGINE_COPYABLE(engine::Component, amounts_);
};

}  // namespace platform::character
