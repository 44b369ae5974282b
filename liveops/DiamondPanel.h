#pragma once

#include <vector>

#include "liveops/DiamondItem.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// The shop's diamond tab: the catalogue's diamond bundles in catalogue order, rebuilt on every show of the tab.
class DiamondPanel : public ProductPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override;

    // The content's place once the list is built.
    static constexpr engine::Vector2 kContentAt{500, 0};

    std::vector<engine::Ref<DiamondItem>> itemList;

    ENGINE_COPYABLE(ProductPanel);

private:
    EventHooks _hooks;
};

}  // namespace Jov
