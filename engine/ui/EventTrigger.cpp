#include "engine/ui/EventTrigger.h"

#include <utility>

namespace engine {

EventTrigger::Entry& EventTrigger::AddEntry(Kind kind, UIEvent<PointerData&>::Handler listener) {
    entries_.push_back(Entry{kind, {}});
    entries_.back().callback.AddListener(std::move(listener));
    return entries_.back();
}

void EventTrigger::Run(Kind kind, PointerData& data) {
    // By index: a listener may add entries, which would move the list.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind == kind) {
            UIEvent<PointerData&> callback = entries_[i].callback;
            callback.Invoke(data);
        }
}

}  // namespace engine
