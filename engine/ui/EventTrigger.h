#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Hands the pointer events of its object to entries added by code: each entry names the kind of event and runs
// its listeners with the event's data. Entries of one kind run in the order they were added.
class EventTrigger : public Component, public IPointerHandler {
public:
    enum class Kind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag };
    struct Entry {
        Kind kind;
        UIEvent<PointerData&> callback;
    };

    EventTrigger() = default;

    // A new entry for the kind, with the listener added; returns it so more listeners can follow.
    Entry& AddEntry(Kind kind, UIEvent<PointerData&>::Handler listener);
    const std::vector<Entry>& entries() const { return entries_; }
    void ClearEntries() { entries_.clear(); }

    void OnPointerDown(PointerData& data) override { Run(Kind::PointerDown, data); }
    void OnPointerUp(PointerData& data) override { Run(Kind::PointerUp, data); }
    void OnPointerClick(PointerData& data) override { Run(Kind::PointerClick, data); }
    void OnPointerEnter(PointerData& data) override { Run(Kind::PointerEnter, data); }
    void OnPointerExit(PointerData& data) override { Run(Kind::PointerExit, data); }
    // A trigger is a drag handler whatever entries it holds, so a drag that starts on it is its own.
    void OnBeginDrag(PointerData& data) override {
        Run(Kind::BeginDrag, data);
        data.used = true;
    }
    void OnDrag(PointerData& data) override { Run(Kind::Drag, data); }
    void OnEndDrag(PointerData& data) override { Run(Kind::EndDrag, data); }

    // The entries are the code's, added at run time: a copy starts without them and is wired as the original was.
    ENGINE_COPYABLE(Component);

private:
    void Run(Kind kind, PointerData& data);

    std::vector<Entry> entries_;
};

}  // namespace engine
