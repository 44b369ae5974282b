#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "engine/CopyMap.h"
#include "engine/Delegate.h"
#include "engine/Log.h"

namespace engine {

// The listener list of a widget event (a click, a changed value). Two kinds of listener:
// - persistent ones, set up by the scene's content, which always run first;
// - run-time ones, added by code, which run after them in the order they were added.
// Only run-time listeners can be removed; RemoveAllListeners leaves the scene's wiring alone, so a screen that
// rewires its buttons keeps what the content gave them.
//
// Invoke walks a copy of the lists taken when it starts: a listener added or removed by a listener takes effect
// at the next Invoke. A listener whose object has been destroyed is passed over. A listener that throws is
// logged and the others still run, as with any call the engine makes into game code.
template <class... Args>
class UIEvent {
public:
    using Handler = Delegate<Args...>;

    // An empty handler (or one whose receiver is already gone) is not added. Adding an equal handler again
    // adds a second entry, which runs too.
    void AddListener(Handler handler) { Append(runtime_, std::move(handler)); }
    // Removes the first run-time entry equal to the handler; nothing when there is none.
    void RemoveListener(const Handler& handler) {
        auto found = std::find(runtime_.begin(), runtime_.end(), handler);
        if (found != runtime_.end()) runtime_.erase(found);
    }
    void RemoveAllListeners() { runtime_.clear(); }

    // For content building a scene: wiring that belongs to the scene rather than to code.
    void AddPersistentListener(Handler handler) { Append(persistent_, std::move(handler)); }

    void Invoke(Args... args) {
        if (persistent_.empty() && runtime_.empty()) return;
        std::vector<Handler> snapshot;
        snapshot.reserve(persistent_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (const Handler& handler : snapshot) {
            // Asked at call time: an earlier listener may have destroyed this one's receiver.
            if (handler.IsEmpty()) continue;
            try {
                handler(args...);
            } catch (...) {
                Log::Exception(handler.Describe() + ": " + Log::Describe(std::current_exception()));
            }
        }
    }

    // For a copy of the widget: the source's persistent listeners, each bound to the copy of its receiver when
    // that receiver is in the copied tree, so a copied screen's buttons call the copied screen. They are the
    // scene's wiring, which belongs to the objects and so comes with their copy. Run-time listeners are not
    // copied: they belong to the code that added them, which wires the copy as it did the original. A closure
    // cannot be bound anew and keeps calling what it captured.
    void CopyPersistentListenersFrom(const UIEvent& source, const CopyMap& map) {
        persistent_.clear();
        for (const Handler& handler : source.persistent_) {
            Object* receiverCopy = handler.ReceiverObject() ? map.CopyOf(handler.ReceiverObject()) : nullptr;
            Append(persistent_, receiverCopy ? handler.Rebound(receiverCopy) : handler);
        }
    }

    // Live entries only: those whose receiver is gone are not counted.
    std::size_t ListenerCount() const { return Live(runtime_); }
    std::size_t PersistentListenerCount() const { return Live(persistent_); }

private:
    static void Append(std::vector<Handler>& list, Handler handler) {
        // Dropping the dead entries here keeps a long-lived widget's list from growing with every listener
        // whose object came and went.
        std::erase_if(list, [](const Handler& h) { return h.IsEmpty(); });
        if (!handler.IsEmpty()) list.push_back(std::move(handler));
    }
    static std::size_t Live(const std::vector<Handler>& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const Handler& h) { return !h.IsEmpty(); }));
    }

    std::vector<Handler> persistent_;
    std::vector<Handler> runtime_;
};

// A widget event as a copied field (see engine/CopyFields.h).
template <class... Args>
void CopyField(UIEvent<Args...>& to, const UIEvent<Args...>& from, const CopyMap& map) {
    to.CopyPersistentListenersFrom(from, map);
}

}  // namespace engine
