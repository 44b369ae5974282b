#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Delegate.h"

namespace Jov {

// The back key's handlers of the open screens. Unlike a bus event it runs its handlers in the order they were
// added, so the screen opened first answers first.
class BackHandlerList {
public:
    BackHandlerList& operator+=(engine::Delegate<> handler) {
        _handlers.push_back(std::move(handler));
        return *this;
    }
    // Removes the oldest equal handler.
    BackHandlerList& operator-=(const engine::Delegate<>& handler) {
        const auto found = std::find(_handlers.begin(), _handlers.end(), handler);
        if (found != _handlers.end()) _handlers.erase(found);
        return *this;
    }
    bool IsEmpty() const { return _handlers.empty(); }
    void Invoke() {
        // A handler may close its screen and so remove itself: walk a copy.
        const std::vector<engine::Delegate<>> handlers = _handlers;
        for (const auto& handler : handlers)
            if (!handler.IsEmpty()) handler();
    }

private:
    std::vector<engine::Delegate<>> _handlers;
};

// The back-key handlers a screen adds when enabled, kept so that its disable step removes exactly those again,
// as EventHooks does for the bus.
class BackKeyHooks {
public:
    void Add(BackHandlerList& list, engine::Delegate<> handler) {
        list += handler;
        _added.emplace_back(&list, std::move(handler));
    }
    // Removes every handler added since the last call.
    void RemoveAll() {
        for (const auto& [list, handler] : _added) *list -= handler;
        _added.clear();
    }

private:
    std::vector<std::pair<BackHandlerList*, engine::Delegate<>>> _added;
};

}  // namespace Jov
