#pragma once

#include "core/events/Event.h"
#include "core/events/EventHooks.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// A tab list of the layout that the catalogue gives nothing: it answers its show event with an empty list.
// Nothing raises those events; the purchases of those kinds are routed all the same.
template <Event<>& Show>
class LayoutOnlyPanel : public ProductPanel {
public:
    void OnEnabled() override { _hooks.Add(Show, {this, &LayoutOnlyPanel::ShowProductPanel}); }
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override {}

private:
    EventHooks _hooks;
};

}  // namespace Jov
