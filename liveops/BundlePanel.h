#pragma once

#include "core/events/groups/UIMenu.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// The layout's bundle tab list. Nothing raises its show event and the catalogue gives it no list, so it stays
// empty; the bundle purchases themselves are routed all the same.
class BundlePanel : public ProductPanel {
public:
    void OnEnabled() override { _hooks.Add(Events::UIMenu::ShowBundlePanel, {this, &BundlePanel::ShowProductPanel}); }
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override {}

    ENGINE_COPYABLE(ProductPanel);

private:
    EventHooks _hooks;
};

}  // namespace Jov
