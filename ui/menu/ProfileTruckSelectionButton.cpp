/*
 * Announces the clicked truck as the favourite, then marks its own item.
 */
#include "ui/menu/ProfileTruckSelectionButton.h"

#include "core/events/groups/UIMenu.h"

namespace Jov {

void ProfileTruckSelectionButton::Pick() {
    Events::UIMenu::ProfileFavoriteTruckSelect.Call(ItemId);
    SetSelected(true);
}

}  // namespace Jov
