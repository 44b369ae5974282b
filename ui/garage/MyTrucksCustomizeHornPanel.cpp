/*
 * Fills the horn list for the selected truck and turns a click on a horn into events. The show
 * event makes the panel gather owned horns and store entries, then fill pooled buttons, each
 * holding either an owned record or a store entry. A click raises the fit, remove or cart event
 * first, then the select event, which comes back to the panel and moves the highlight, and last
 * the play event. The panel hears events only between OnEnabled and OnDisabled.
 */
#include "ui/garage/MyTrucksCustomizeHornPanel.h"

#include "liveops/AnalyticController.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryHornData.h"
#include "ui/garage/CustomizeCategoryImpl.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;

// An empty string stands for a horn with no data or no truck. The panel also passes this function
// to the gathering step, which uses it to read a horn's truck.
std::string TruckOf(const M::InventoryHorn& horn) {
    return horn.inventoryHornData ? horn.inventoryHornData->Truck.value_or("") : "";
}

// Without an analytics controller the click goes unreported, and the rest of the click still runs.
void SendClick(const std::string& itemId) {
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("horn", itemId);
}

}  // namespace

// Pooled buttons are refilled, so both Set overloads call this before anything else can show the
// label. Clearing isDefault matters as much as hiding the areas, because ChangeStatusInventory
// would otherwise bring the label back on a horn that is not the default.
void MyTrucksCustomizeHornSelectionButton::HideFreeLabel() {
    isDefault = false;
    for (const auto* part : {&freeArea, &freeAreaPassive, &freeAreaActive, &freeAreaEquipped}) screen_parts::SetActive(*part, false);
}

// The entry must not be null. Resetting the other pointer keeps one kind of entry per button,
// which the click handlers rely on.
void MyTrucksCustomizeHornSelectionButton::Set(const std::shared_ptr<Owned>& entry, int number) {
    ownedEntry = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    HideFreeLabel();
    const auto truck = cc::OwnedTruck(TruckOf(*entry));
    const auto catalogueTruck = truck ? cc::CatalogueTruckOf(*truck) : nullptr;
    // Both records are needed: the catalogue truck names the default horn, the owned truck names
    // the fitted one.
    if (catalogueTruck) {
        const auto kind = cc::CatalogueItemOf<M::EconomyTruck>(*catalogueTruck);
        isOwned = true;
        // The default is matched by item id and the fitted horn by instance id, so of two copies
        // of the same horn only the one actually on the truck counts as fitted.
        isDefault = kind && kind->economyTruckData && kind->economyTruckData->HornId == entry->ItemId;
        isEquipped = truck->inventoryTruckData && truck->inventoryTruckData->HornInstanceId == entry->ItemInstanceId;
        ShowOwnedPlates();
        if (isDefault) {
            screen_parts::SetActive(freeArea, true);
            screen_parts::SetActive(freeAreaPassive, !isEquipped);
            screen_parts::SetActive(freeAreaEquipped, isEquipped);
        }
    }
    UpdateOrderText(number);
    screen_parts::SetInteractable(selectButton, true);
    // A refilled button still carries its previous action; without this a single click would run
    // both.
    _click.RemoveAll();
    _click.Click(selectButton, {this, &MyTrucksCustomizeHornSelectionButton::OwnedClick});
}

void MyTrucksCustomizeHornSelectionButton::Set(const std::shared_ptr<StoreEntry>& entry, int number) {
    ownedEntry.reset();
    storeEntry = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    HideFreeLabel();
    UpdateOrderText(number);
    _click.RemoveAll();
    // The old action is already gone here, so a button whose price cannot be shown is left with no
    // click action.
    if (!cc::ShowPrice(*this, *entry)) return;
    _click.Click(selectButton, {this, &MyTrucksCustomizeHornSelectionButton::CatalogueClick});
}

void MyTrucksCustomizeHornSelectionButton::ChangeStatusInventory(bool state) {
    CustomizeSelectionButton::ChangeStatusInventory(state);
    // For a fitted default horn, true turns freeArea and freeAreaEquipped off and freeAreaActive
    // on; false does the reverse. When it is not fitted, freeAreaPassive takes the place of
    // freeAreaEquipped.
    if (!isDefault) return;
    screen_parts::SetActive(freeArea, !state);
    screen_parts::SetActive(isEquipped ? freeAreaEquipped : freeAreaPassive, !state);
    screen_parts::SetActive(freeAreaActive, state);
}

void MyTrucksCustomizeHornSelectionButton::OwnedClick() {
    if (!ownedEntry) return;
    // The events may refill this button: the entry and the horn are taken first.
    const std::shared_ptr<Owned> entry = ownedEntry;
    const std::string horn = ItemId;
    // Tells after the slot event whether the button still exists, since its handlers may destroy
    // it.
    const engine::Ref<MyTrucksCustomizeHornSelectionButton> self(this);
    SendClick(horn);
    ChangeStatusInventory(true);
    // Clicking the fitted horn takes it off; clicking another owned one fits it.
    if (isEquipped) Menu::MyTrucksCustomizeHornRemoved.Call(*entry);
    else Menu::MyTrucksCustomizeHornSelected.Call(*entry);
    if (self) Menu::MyTrucksCustomizeHornSelect.Call(this);
    // Uses the id copied above, so the horn clicked is the one played even if the button was
    // refilled or destroyed.
    Menu::MyTrucksCustomizeHornPlay.Call(horn);
}

void MyTrucksCustomizeHornSelectionButton::CatalogueClick() {
    if (!storeEntry) return;
    const std::shared_ptr<StoreEntry> entry = storeEntry;
    const std::string horn = ItemId;
    const engine::Ref<MyTrucksCustomizeHornSelectionButton> self(this);
    SendClick(horn);
    ChangeStatusEconomy(true);
    Menu::MyTrucksCustomizeHornAddCart.Call(*entry);
    if (self) Menu::MyTrucksCustomizeHornSelect.Call(this);
    Menu::MyTrucksCustomizeHornPlay.Call(horn);
}

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeHornSelectionButton, CustomizeSelectionButton, freeArea, freeAreaPassive,
                       freeAreaActive, freeAreaEquipped, isDefault);

void MyTrucksCustomizeHornPanel::OnCreated() {
    JovPanel::OnCreated();
    inventoryHornList.clear();
    economyHornList.clear();
}

void MyTrucksCustomizeHornPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeHornPanel, {this, &MyTrucksCustomizeHornPanel::Show});
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeHornSelect, [this](Button* clicked) { MoveHighlight(clicked); });
}

void MyTrucksCustomizeHornPanel::OnDisabled() { _hooks.RemoveAll(); }

// The highlight is dropped before the rebuild because the same pooled button may come back showing
// another horn. Build reads the lists that the parse step fills, so it goes last.
void MyTrucksCustomizeHornPanel::Show() {
    // A default horn is always an owned one.
    cc::ForgetHighlight(lastSelectedHornButton);
    ParseInventoryAndEconomy();
    Build();
}

void MyTrucksCustomizeHornPanel::ParseInventoryAndEconomy() {
    cc::GatherAllEntries<M::EconomyHorn>(&PF_Economy::hornList, &PF_Inventory::hornList, &TruckOf, inventoryHornList,
                                         economyHornList);
}

void MyTrucksCustomizeHornPanel::Build() {
    // Owned horns count from 1; a horn for sale shows its place in the whole catalogue plus the owned count.
    const int ownedCount = static_cast<int>(inventoryHornList.size());
    // With two owned horns, k = 0 and 1 show 1 and 2, and a store entry passed with i = 3 shows 5.
    cc::BuildPooled(
        myTrucksCustomizeHornButtonList, myTrucksCustomizeHornSelectionButton, hornContentParent.get(), inventoryHornList,
        economyHornList, [](Button& button, const auto& entry, int k) { button.Set(entry, k + 1); },
        [ownedCount](Button& button, const auto& entry, int i) { button.Set(entry, i + ownedCount); });
}

void MyTrucksCustomizeHornPanel::MoveHighlight(Button* clicked) { cc::MoveHighlight(lastSelectedHornButton, clicked); }

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeHornPanel, JovPanel, myTrucksCustomizeHornSelectionButton, hornContentParent,
                       myTrucksCustomizeHornButtonList, lastSelectedHornButton);

}  // namespace Jov
