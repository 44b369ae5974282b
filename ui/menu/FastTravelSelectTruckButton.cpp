/*
 * Fills a truck button from an inventory entry and announces a pick by the truck's instance id.
 */
#include "ui/menu/FastTravelSelectTruckButton.h"

#include "core/events/groups/UIMenu.h"
#include "models/inventory/InventoryTruck.h"

namespace Jov {

void FastTravelSelectTruckButton::Set(const MAVO3::Server::Domain::Models::InventoryTruck& truck) {
    // An entry without an instance id is stored as an empty string.
    ItemInstanceId = truck.ItemInstanceId.value_or("");
    TruckSelectionButton::Set(truck.ItemId.value_or(""));
}

void FastTravelSelectTruckButton::Pick() {
    Events::UIMenu::SelectFastTravelTruck.Call(ItemInstanceId);
    SetSelected(true);
}

}  // namespace Jov
