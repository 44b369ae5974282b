/*
 * Runs six cab slots through one code path. A table row ties each slot to its model fields, its
 * two entry lists and its chooser button by member pointers, and clearing, wiring, gathering and
 * drawing walk those rows. `ShowChooser` gathers the entries, and `OpenSlot` then draws from what
 * was gathered without asking the caches again. A click on a list button goes out as a cart event
 * and then as a highlight event, which the panel hears itself.
 */
#include "ui/garage/MyTrucksCustomizeAccessoryPanel.h"

#include "liveops/AnalyticController.h"
#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryAccessoryEmojiData.h"
#include "models/inventory/InventoryAccessoryFanData.h"
#include "models/inventory/InventoryAccessoryLeftWindowData.h"
#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/inventory/InventoryAccessoryWindshieldData.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"
#include "ui/garage/CartSlotTable.h"
#include "ui/garage/CustomizeCategoryImpl.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;
using Panel = MyTrucksCustomizeAccessoryPanel;

// One cab slot: its analytics type, the owned copy's data record (which names the copy's truck), the truck's
// fitted field, the panel's two lists of it and the chooser's button. The slot events and the backend's lists
// come from the cart's slot table.
template <class Owned, class Kind, class Data>
struct AccessorySlot {
    using OwnedRecord = Owned;
    using CatalogueItem = Kind;

    Panel::Slot slot;
    const char* analyticsType;
    std::shared_ptr<Data> Owned::*data;
    // Names the truck's field that holds an instance id, so it is compared with a copy's
    // `ItemInstanceId`, not with its `ItemId`.
    M::Text M::InventoryTruckData::*fitted;
    Panel::Entries<Owned> Panel::*owned;
    Panel::StoreEntries<Kind> Panel::*forSale;
    engine::Ref<engine::Button> Panel::*slotButton;

    // A copy without a data record, or with a record that names no truck, gives the fallback text
    // instead of failing.
    std::string TruckOf(const Owned& copy) const {
        const auto& record = copy.*data;
        return record ? record->Truck.value_or("") : "";
    }
};

// The six slots in the order used everywhere.
template <class Visit>
void ForEachAccessorySlot(Visit&& visit) {
// Token pasting builds the member names from one word: Fan gives `InventoryAccessoryFan`,
// `AccessoryFanInstanceId` and `accessoryFanButton`. A new slot therefore compiles only if the
// models and the panel spell the word alike; the analytics type is passed apart because its
// spelling differs.
#define JOV_ACCESSORY_SLOT(word, type)                                                                              \
    visit(AccessorySlot<M::InventoryAccessory##word, M::EconomyAccessory##word, M::InventoryAccessory##word##Data>{ \
        Panel::Slot::word, type, &M::InventoryAccessory##word::inventoryAccessory##word##Data,                      \
        &M::InventoryTruckData::Accessory##word##InstanceId, &Panel::inventoryAccessory##word##List,                \
        &Panel::economyAccessory##word##List, &Panel::accessory##word##Button})
    JOV_ACCESSORY_SLOT(Console, "console");
    JOV_ACCESSORY_SLOT(Window, "window");
    JOV_ACCESSORY_SLOT(LeftWindow, "leftWindow");
    JOV_ACCESSORY_SLOT(Windshield, "windshield");
    JOV_ACCESSORY_SLOT(Fan, "fan");
    JOV_ACCESSORY_SLOT(Emoji, "emoji");
#undef JOV_ACCESSORY_SLOT
}

void SendClick(const char* type, const std::string& itemId) {
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick(type, itemId);
}

}  // namespace

// The copy's own record leads to its truck. The button is marked as owned only when that truck and
// its catalogue entry are both found, while the number and the click are set in either case.
template <class Slot, class Owned>
void MyTrucksCustomizeAccessorySelectionButton::Set(const Slot& slot, const std::shared_ptr<Owned>& entry, int number) {
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    const auto truck = cc::OwnedTruck(slot.TruckOf(*entry));
    if (truck && cc::CatalogueTruckOf(*truck)) {
        isOwned = true;
        // Instance ids tell two copies of the same accessory apart: with copies "a1" and "a2" and
        // "a1" in the truck's field, only the first is marked as fitted.
        isEquipped = truck->inventoryTruckData && (*truck->inventoryTruckData).*slot.fitted == entry->ItemInstanceId;
        ShowOwnedPlates();
    }
    UpdateOrderText(number);
    screen_parts::SetInteractable(selectButton, true);
    // Buttons are reused from a pool, so the click of the entry shown before must go first, or one
    // press would act on both entries.
    _click.RemoveAll();
    // Copied out of the row because the row is a temporary of the table walk and is gone when the
    // click comes; the pointer is to a string literal and stays valid.
    const char* type = slot.analyticsType;
    _click.Click(selectButton, engine::Delegate<>::Linked(this, [this, entry, type] {
                     // The events may refill this button: the entry is held for the whole click.
                     const engine::Ref<MyTrucksCustomizeAccessorySelectionButton> self(this);
                     SendClick(type, ItemId);
                     ChangeStatusInventory(true);
                     const bool fitted = isEquipped;
                     // The entry's type alone finds the cart row. Pressing the fitted copy asks
                     // for its removal, pressing another copy asks for its selection.
                     cart_slots::ForSlotOf<Owned>([&](const auto& cart) {
                         if (fitted) cart.removed.Call(*entry);
                         else cart.selected.Call(*entry);
                     });
                     // Comes last and only if the button outlived the cart handlers, since the
                     // event passes the button itself to its listeners.
                     if (self) Menu::MyTrucksCustomizeAccessorySelect.Call(this);
                 }));
}

template <class Slot, class Store>
void MyTrucksCustomizeAccessorySelectionButton::SetForSale(const Slot& slot, const std::shared_ptr<Store>& entry, int number) {
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    UpdateOrderText(number);
    _click.RemoveAll();
    // The old click is already gone here, so an entry for which `ShowPrice` answers false leaves a
    // button that does nothing when pressed.
    if (!cc::ShowPrice(*this, *entry)) return;
    const char* type = slot.analyticsType;
    _click.Click(selectButton, engine::Delegate<>::Linked(this, [this, entry, type] {
                     const engine::Ref<MyTrucksCustomizeAccessorySelectionButton> self(this);
                     SendClick(type, ItemId);
                     ChangeStatusEconomy(true);
                     cart_slots::ForSlotOf<Store>([&](const auto& cart) { cart.addCart.Call(*entry); });
                     if (self) Menu::MyTrucksCustomizeAccessorySelect.Call(this);
                 }));
}

void Panel::OnCreated() {
    JovPanel::OnCreated();
    ForEachAccessorySlot([this](const auto& slot) {
        (this->*slot.owned).clear();
        (this->*slot.forSale).clear();
    });
}

void Panel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeAccessoryPanel, {this, &Panel::ShowChooser});
    // The list buttons raise this event at the end of their clicks, which is how the panel learns
    // of a press without a listener on each button.
    _hooks.AddLinked(this, Menu::MyTrucksCustomizeAccessorySelect, [this](Button* clicked) { MoveHighlight(clicked); });
    ForEachAccessorySlot([this](const auto& slot) {
        // Captures the slot's enum value and not the row, which does not outlive the walk.
        _slotButtons.Click(this->*slot.slotButton,
                           engine::Delegate<>::Linked(this, [this, which = slot.slot] { OpenSlot(which); }));
    });
}

void Panel::OnDisabled() {
    _hooks.RemoveAll();
    _slotButtons.RemoveAll();
}

// Gathering comes first, so a slot opened from the chooser draws the entries just read.
void Panel::ShowChooser() {
    ParseInventoryAndEconomy();
    PanelActivator::ActivePanel(basePanel);
}

void Panel::ParseInventoryAndEconomy() {
    ForEachAccessorySlot([this](const auto& slot) {
        using S = std::remove_cvref_t<decltype(slot)>;
        // Two tables meet here: the cart's row, found by the owned type, supplies the caches to
        // read, and the panel's row supplies the truck lookup and the lists to fill.
        cart_slots::ForSlotOf<typename S::OwnedRecord>([&](const auto& cart) {
            cc::GatherAllEntries<typename S::CatalogueItem>(
                cart.storeCache, cart.ownedCache, [&slot](const auto& copy) { return slot.TruckOf(copy); },
                this->*slot.owned, this->*slot.forSale);
        });
    });
}

void Panel::OpenSlot(Slot which) {
    PanelActivator::DeActivePanel(basePanel);
    if (accessoryContentParent) accessoryContentParent->gameObject().SetActive(true);
    // The pool is about to be refilled, so the button highlighted last may soon stand for another
    // entry.
    cc::ForgetHighlight(lastSelectedAccessoryButton);
    // The rows have different types, so a slot known only at run time is found by visiting them
    // all and skipping those that do not match. Indexes start at 0 and numbers at 1: the entry at
    // index 4 shows 5.
    ForEachAccessorySlot([&](const auto& slot) {
        if (slot.slot != which) return;
        // Owned accessories count from 1; one for sale shows its place in the slot's whole catalogue.
        cc::BuildPooled(
            myTrucksCustomizeAccessorySelectionButtonList, myTrucksCustomizeAccessorySelectionButton,
            accessoryContentParent.get(), this->*slot.owned, this->*slot.forSale,
            [&slot](Button& button, const auto& entry, int k) { button.Set(slot, entry, k + 1); },
            [&slot](Button& button, const auto& entry, int i) { button.SetForSale(slot, entry, i + 1); });
    });
    accessoryInstantiated = true;
}

bool Panel::CloseSlotList() {
    // This flag is what tells an open list from the chooser, so a second call in a row returns
    // false and the caller can go on to leave the category.
    if (!accessoryInstantiated) return false;
    accessoryInstantiated = false;
    PanelActivator::ActivePanel(basePanel);
    if (accessoryContentParent) accessoryContentParent->gameObject().SetActive(false);
    return true;
}

void Panel::MoveHighlight(Button* clicked) { cc::MoveHighlight(lastSelectedAccessoryButton, clicked); }

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeAccessoryPanel, JovPanel, myTrucksCustomizeAccessorySelectionButton, basePanel,
                       accessoryContentParent, accessoryConsoleButton, accessoryWindowButton, accessoryLeftWindowButton,
                       accessoryWindshieldButton, accessoryFanButton, accessoryEmojiButton,
                       myTrucksCustomizeAccessorySelectionButtonList, lastSelectedAccessoryButton, accessoryInstantiated);

}  // namespace Jov
