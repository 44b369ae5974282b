/*
 * Rebuilds the cash tab from the backend's cash list when the event that opens the tab is raised,
 * giving each list entry to one item.
 */
#include "liveops/CashPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"

namespace Jov {

void CashPanel::OnEnabled() { _hooks.Add(Events::UIMenu::ShowCashPanel, {this, &CashPanel::ShowProductPanel}); }

void CashPanel::ShowProductPanel() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    // Without the backend client the tab keeps the items it has.
    if (!pm) return;
    Rebuild(itemList, pm->pfEconomy.cashList, kContentAt, [](CashItem& item, const auto& entry) { item.Set(entry); });
}

}  // namespace Jov
