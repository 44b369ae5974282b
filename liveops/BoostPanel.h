#pragma once

#include "core/events/groups/UIMenu.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// The layout's boost tab list. Nothing raises its show event and the catalogue gives it no list, so it stays
// empty; the boost purchases themselves are routed all the same.
class BoostPanel : public ProductPanel {
public:
    void OnEnabled() override { _hooks.Add(Events::UIMenu::ShowBoostPanel, {this, &BoostPanel::ShowProductPanel}); }
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override {}

    ENGINE_COPYABLE(ProductPanel);

private:
    EventHooks _hooks;
};

}  // namespace Jov
