/*
 * Rebuilds the diamond tab's cells from the catalogue each time its show event comes; without the
 * backend client it returns before touching the list.
 */
#include "liveops/DiamondPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"

namespace Jov {

void DiamondPanel::OnEnabled() { _hooks.Add(Events::UIMenu::ShowDiamondPanel, {this, &DiamondPanel::ShowProductPanel}); }

void DiamondPanel::ShowProductPanel() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    if (!pm) return;
    Rebuild(itemList, pm->pfEconomy.diamondList, kContentAt, [](DiamondItem& item, const auto& entry) { item.Set(entry); });
}

}  // namespace Jov
