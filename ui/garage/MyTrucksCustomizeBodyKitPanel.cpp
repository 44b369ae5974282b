/*
 * Supplies the body-kit side of the shared category pattern, with its caches, events, fit rule and
 * none entry, and instantiates the shared button and panel for it. The panel adds only a memory of
 * the last owned kit selected and the last kit put into the cart.
 */
#include "ui/garage/MyTrucksCustomizeBodyKitPanel.h"

#include "models/economy/EconomyBodyKitData.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "ui/garage/CustomizeCategoryImpl.h"
#include "world/SpawnQualityHelper.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;

auto BodyKitCategory::OwnedCache() { return &PF_Inventory::bodyKitList; }
auto BodyKitCategory::StoreCache() { return &PF_Economy::bodyKitList; }
auto& BodyKitCategory::Show() { return Menu::ShowMyTrucksCustomizeBodyKitPanel; }
auto& BodyKitCategory::Build() { return Menu::MyTrucksCustomizeBodyKitSelect; }
auto& BodyKitCategory::Highlight() { return Menu::MyTrucksCustomizeBodyKitSelectButton; }
auto& BodyKitCategory::Selected() { return Menu::MyTrucksCustomizeBodyKitSelected; }
auto& BodyKitCategory::Removed() { return Menu::MyTrucksCustomizeBodyKitRemoved; }
auto& BodyKitCategory::AddCart() { return Menu::MyTrucksCustomizeBodyKitAddCart; }

std::string BodyKitCategory::TruckOf(const Owned& owned) {
    return owned.inventoryBodyKitData ? owned.inventoryBodyKitData->Truck.value_or("") : "";
}

// A kit without a data record or without a truck list fits no truck, since a missing list ends the
// test before the search.
bool BodyKitCategory::Fits(const Kind& kind, const std::string& truckItemId) {
    const auto& trucks = kind.economyBodyKitData ? kind.economyBodyKitData->truckList : M::List<M::Text>{};
    return trucks && std::find(trucks->begin(), trucks->end(), M::Text{truckItemId}) != trucks->end();
}

std::string BodyKitCategory::FittedOn(const M::InventoryTruckData& truck) { return truck.BodyKitInstanceId.value_or(""); }

std::shared_ptr<BodyKitCategory::Owned> BodyKitCategory::NoneEntry(const std::string& truckItemId) {
    // Any quality other than "low" takes the mid variant: for a truck "truck_a", "low" gives
    // "truck_a_low_0" and everything else "truck_a_mid_0".
    const char* variant = SpawnQualityHelper::GetQualityForScene() == "low" ? "_low_0" : "_mid_0";
    auto none = std::make_shared<Owned>();
    none->ItemId = truckItemId + variant;
    none->BodyKitName = "NONE";
    none->ItemInstanceId = "";
    // The record is attached though nothing is filled in, so code that follows the pointer finds
    // an object.
    none->inventoryBodyKitData = std::make_shared<M::InventoryBodyKitData>();
    return none;
}

// Must come after the operations above, whose deduced return types the templates need to see.
template class CustomizeCategoryButton<BodyKitCategory>;
template class CustomizeCategoryPanel<BodyKitCategory>;

void MyTrucksCustomizeBodyKitPanel::OnEnabled() {
    // The shared panel sets up its own hooks first; the two below are added to them.
    CustomizeCategoryPanel::OnEnabled();
    // The entry arrives by reference and is copied, so the panel's record does not depend on the
    // sender keeping it.
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeBodyKitSelected, [this](M::InventoryBodyKit& entry, M::CustomizeBodyKitData&) {
        currentInventoryBodyKit = std::make_shared<M::InventoryBodyKit>(entry);
    });
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeBodyKitAddCart,
                     [this](M::EconomyItem<M::EconomyBodyKit>& entry, M::CustomizeBodyKitData&) {
                         currentEconomyBodyKit = std::make_shared<StoreEntry>(entry);
                     });
}

}  // namespace Jov
