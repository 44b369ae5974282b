/*
 * Lists the catalogue trucks to choose a favourite from, and leads back to the profile card on
 * confirm. The show event takes a fresh copy of the catalogue and fills rows kept from earlier
 * showings. A pick comes back as an event that clears the marks on the rows.
 */
#include "ui/menu/ProfileTrucksSelectionPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/ProfileTruckSelectionButton.h"
#include "ui/menu/TrucksSelectionPanel.h"

namespace Jov {

void ProfileTrucksSelectionPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowTruckSelectionPanel, {this, &ProfileTrucksSelectionPanel::ShowTruckSelectionPanel});
    _hooks.Add(Events::UIMenu::ProfileFavoriteTruckSelect, {this, &ProfileTrucksSelectionPanel::OnFavoriteTruckSelect});
    _controls.Click(confirmButton, {this, &ProfileTrucksSelectionPanel::Confirm});
}

void ProfileTrucksSelectionPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ProfileTrucksSelectionPanel::ShowTruckSelectionPanel(bool state) {
    if (!state) return;
    economyTruck.clear();
    if (PlayFabManager::Instance) economyTruck = PlayFabManager::Instance->pfEconomy.truckList;
    // Old rows are hidden first, so a shorter catalogue leaves none of them on show.
    ItemList::HideAll(trucksSelectionButtonList);
    std::size_t row = 0;
    for (const auto& entry : economyTruck) {
        // A catalogue entry without an item has no truck to show, and takes no row.
        const std::string itemId = entry ? TrucksSelectionPanel::ItemIdOf(*entry) : std::string();
        // The row number advances only for entries that have an item: if the second of three has
        // none, the first and third take rows 0 and 1.
        if (itemId.empty()) continue;
        ProfileTruckSelectionButton* item =
            ItemList::At(trucksSelectionButtonList, row++, truckSelectionButton, truckContentParent);
        // Without a button for this row the filling stops, and later trucks are not listed.
        if (!item) return;
        item->Set(itemId);
        item->gameObject().SetActive(true);
    }
}

// The id is not needed, since every row is deselected whichever truck was picked.
void ProfileTrucksSelectionPanel::OnFavoriteTruckSelect(const std::string&) {
    for (const auto& item : trucksSelectionButtonList)
        if (item) item->SetSelected(false);
}

// This panel's own handler ignores the false event; the second event refills the profile card.
void ProfileTrucksSelectionPanel::Confirm() {
    Events::UIMenu::ShowTruckSelectionPanel.Call(false);
    Events::UIMenu::ShowProfilePanel.Call();
}

ENGINE_COPYABLE_DEFINE(ProfileTrucksSelectionPanel, JovPanel, backgroundImage, truckSelectionButton,
                       truckContentParent, confirmButton, economyTruck, trucksSelectionButtonList);

}  // namespace Jov
