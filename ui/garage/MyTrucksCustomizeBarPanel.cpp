/*
 * Fills in the bull-bar side of the shared category pattern: which caches to read, which events to
 * raise, which bars fit a truck and what the none entry holds. It then instantiates the shared
 * button and panel for it. On top of the shared panel it remembers the last picked entry and keeps
 * the 3D picker in step with the category's show event and with newly spawned preview trucks.
 */
#include "ui/garage/MyTrucksCustomizeBarPanel.h"

#include "core/events/groups/Spawn.h"
#include "engine/Log.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/inventory/InventoryBarBullData.h"
#include "ui/garage/BarCanvas3D.h"
#include "ui/garage/CustomizeCategoryImpl.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;

// The return types of these operations are deduced, so their definitions must stand before the
// template instantiations below that use them.
auto BarBullCategory::OwnedCache() { return &PF_Inventory::barBullList; }
auto BarBullCategory::StoreCache() { return &PF_Economy::barBullList; }
auto& BarBullCategory::Show() { return Menu::ShowMyTrucksCustomizeBarPanel; }
auto& BarBullCategory::Build() { return Menu::MyTrucksCustomizeBarBullCanvasSelect; }
// The highlight travels on an event without BarBull in its name, so a search for that word misses
// it.
auto& BarBullCategory::Highlight() { return Menu::MyTrucksCustomizeGuardSelect; }
auto& BarBullCategory::Selected() { return Menu::MyTrucksCustomizeBarBullSelected; }
auto& BarBullCategory::Removed() { return Menu::MyTrucksCustomizeBarBullRemoved; }
auto& BarBullCategory::AddCart() { return Menu::MyTrucksCustomizeBarBullAddCart; }

std::string BarBullCategory::TruckOf(const Owned& owned) {
    return owned.inventoryBarBullData ? owned.inventoryBarBullData->Truck.value_or("") : "";
}

// A bar without a data record or without a truck list fits no truck; otherwise the truck's item id
// must match a list entry exactly.
bool BarBullCategory::Fits(const Kind& kind, const std::string& truckItemId) {
    const auto& trucks = kind.economyBarBullData ? kind.economyBarBullData->truckList : M::List<M::Text>{};
    return trucks && std::find(trucks->begin(), trucks->end(), M::Text{truckItemId}) != trucks->end();
}

std::string BarBullCategory::FittedOn(const M::InventoryTruckData& truck) { return truck.BarBullInstanceId.value_or(""); }

// The truck id is not used: the none entry is the same for every truck, and no data record is set
// on it.
std::shared_ptr<BarBullCategory::Owned> BarBullCategory::NoneEntry(const std::string&) {
    auto none = std::make_shared<Owned>();
    none->ItemId = "none";
    none->BarBullName = "NONE";
    none->ItemInstanceId = "";
    return none;
}

// The member code from `CustomizeCategoryImpl.h` is generated here, once for this category.
template class CustomizeCategoryButton<BarBullCategory>;
template class CustomizeCategoryPanel<BarBullCategory>;

void MyTrucksCustomizeBarPanel::OnEnabled() {
    CustomizeCategoryPanel::OnEnabled();
    // The event lends its entry by reference, so a copy is kept. Both remembered entries can be
    // set at the same time; `selectedBarType` tells which was picked last.
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeBarBullSelected, [this](M::InventoryBarBull& entry, M::CustomizeBarData&) {
        selectedBarType = SelectedBarType::InventoryBull;
        currentInventoryBarBull = std::make_shared<M::InventoryBarBull>(entry);
    });
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeBarBullAddCart,
                     [this](M::EconomyItem<M::EconomyBarBull>& entry, M::CustomizeBarData&) {
                         selectedBarType = SelectedBarType::EconomyBull;
                         currentEconomyBarBull = std::make_shared<StoreEntry>(entry);
                     });
    _hooks.AddLinked(this, Events::Spawn::MyTrucksTruckCustomizeBarBullSpawned, [this] {
        if (selectedBarType == SelectedBarType::InventoryBull || selectedBarType == SelectedBarType::EconomyBull)
            engine::Log::Info("MyTrucksTruckCustomizeBarBullSpawned ");
    });
    // Added after the picker's own handler (the picker is enabled first), so it places the truck just heard of.
    _hooks.AddLinked(this, Events::Spawn::MyTrucksTruckCustomizeSpawned, [this] {
        // A truck may also spawn while another category is on screen; the test keeps the picker
        // from appearing then.
        if (IsOpen()) ShowBarShapes();
    });
    // Needs no `IsOpen` test, because the event itself says that the category is being shown.
    _hooks.AddLinked(this, Menu::ShowMyTrucksCustomizeBarPanel, [this] { ShowBarShapes(); });
}

// Any opacity above 0 counts, so a half-faded group at 0.5 is open, provided that its object is
// active along with its parents.
bool MyTrucksCustomizeBarPanel::IsOpen() const {
    return canvasGroup && canvasGroup->opacity() > 0 && gameObject().activeInHierarchy();
}

void MyTrucksCustomizeBarPanel::ShowBarShapes() {
    if (barCanvas3D) barCanvas3D->SetBarShapesPosition();
}

void MyTrucksCustomizeBarPanel::HideBarShapes() {
    if (barCanvas3D) barCanvas3D->HideBarShapes();
}

}  // namespace Jov
