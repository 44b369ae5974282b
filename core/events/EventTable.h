#pragma once

#include <span>
#include <string_view>

#include "core/events/IEvent.h"

namespace Jov {

// Every group of the registry with its events in declared order, made from the groups' own lists. The game
// does not look events up by name; this is for checking the registry as a whole.
class EventTable {
public:
    struct Entry {
        std::string_view name;
        const IEvent* event;
    };
    struct Group {
        std::string_view name;
        std::span<const Entry> events;
    };

    static std::span<const Group> Groups();
};

}  // namespace Jov
