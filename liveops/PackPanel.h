#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "liveops/PackItem.h"
#include "liveops/ProductPanel.h"

namespace Jov {

// A currency pack's tab: the catalogue's packs of that kind in catalogue order, rebuilt on every show of the tab.
template <class Item>
class PackPanel : public ProductPanel {
    using Traits = PackTraits<typename Item::Pack>;

public:
    void OnEnabled() override { _hooks.Add(Traits::ShowTab(), {this, &PackPanel::ShowProductPanel}); }
    void OnDisabled() override { _hooks.RemoveAll(); }
    void ShowProductPanel() override {
        const auto* entries = Traits::Entries();
        if (!entries) return;
        Rebuild(itemList, *entries, Traits::kContentAt, [](Item& item, const auto& entry) { item.Set(entry); });
    }

    std::vector<engine::Ref<Item>> itemList;

private:
    EventHooks _hooks;
};

}  // namespace Jov
