#pragma once

#include <algorithm>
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

}  // namespace Jov
