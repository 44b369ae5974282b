#pragma once

#include <vector>

#include "liveops/CashItem.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// The shop's cash tab: the catalogue's cash bundles in catalogue order, rebuilt on every show of the tab.
class CashPanel : public ProductPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override;

    // The content's place once the list is built.
    static constexpr engine::Vector2 kContentAt{100, 0};

    std::vector<engine::Ref<CashItem>> itemList;

    ENGINE_COPYABLE(ProductPanel);

private:
    EventHooks _hooks;
};

}  // namespace Jov
