/*
 * Takes items into an inventory, tracks the equipped one and runs the start set-up as a routine.
 * Each add goes through AddItemReference, which checks before it changes anything and may go on to
 * Equip and its events.
 */
#include "platform/character/ItemManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/character/CharacterKitHooks.h"
#include "platform/character/ItemAddError.h"

namespace platform::character {

void ItemManager::AddItemReference(const ItemReference& item) {
    CharacterKitHooks& hooks = CharacterKitHooks::Current();
    // Reading the flag also clears it, so one request fails one add.
    if (std::exchange(hooks.failNextAdd_, false))
        throw ItemAddError("item " + std::to_string(item.itemId) + " could not be added");
    if (!inventory) throw ItemAddError(gameObject().name() + " has no inventory for item " + std::to_string(item.itemId));
    inventory->Add(item.itemId, item.amount);
    itemList.push_back(item);
    added_.push_back(item);
    // Comes after the inventory add, because Equip refuses an item that is not held.
    if (item.autoEquip) Equip(item.itemId);
}

void ItemManager::Equip(int itemId) {
    if (!inventory || !inventory->Holds(itemId)) {
        engine::Log::Warning(gameObject().name() + " does not hold item " + std::to_string(itemId) + " to equip");
        return;
    }
    if (equipped_ == itemId) return;
    // Switching from 3 to 5 raises onUnequip(3), then onEquip(5). In the other order the default
    // listeners would clear the equip point just after it was set.
    Unequip();
    equipped_ = itemId;
    onEquip.Invoke(itemId);
}

void ItemManager::Unequip() {
    if (equipped_ < 0) return;
    // Set to -1 before the event, so listeners asking HasEquippedItem get false while the event
    // still carries the old id.
    const int itemId = std::exchange(equipped_, -1);
    onUnequip.Invoke(itemId);
}

void ItemManager::StartInventorySetup() {
    // Stopping the earlier run keeps two set-ups from filling the list at once.
    StopRoutine(setup_);
    setup_ = StartRoutine(InventorySetup());
}

void ItemManager::OnStarted() { StartInventorySetup(); }

void ItemManager::OnEnabled() {
    if (auto& hook = CharacterKitHooks::Current().itemManagerEnabled) hook(*this, true);
}

void ItemManager::OnDisabled() {
    if (auto& hook = CharacterKitHooks::Current().itemManagerEnabled) hook(*this, false);
}

engine::Routine ItemManager::InventorySetup() {
    if (!inventory) {
        if (auto& hook = CharacterKitHooks::Current().resolveInventory) inventory = hook(*this);
        if (!inventory) inventory = gameObject().FindBelow<Inventory>(true);
    }
    co_await engine::Wait::EndOfFrame();

    AddDefaultEquipPointListeners();
    auto& allow = CharacterKitHooks::Current().allowItemListRebuild;
    if (allow && !allow(*this)) co_return;
    // Empties the list only; the inventory's amounts and the equipped item stay as they are.
    itemList.clear();
    if (!itemListAsset) co_return;
    // A copy: an add's listeners may change the asset's list.
    const std::vector<ItemReference> startItems = itemListAsset->startItems;
    for (const ItemReference& item : startItems) {
        try {
            AddItemReference(item);
        } catch (const std::exception& error) {
            engine::Log::Error(gameObject().name() + ": start item not added: " + error.what());
        }
    }
}

void ItemManager::AddDefaultEquipPointListeners() {
    // The set-up can run again, and this keeps it from adding the same listeners twice.
    if (std::exchange(defaultListenersAdded_, true)) return;
    onEquip.AddListener({this, &ItemManager::ShowAtEquipPoint});
    onUnequip.AddListener({this, &ItemManager::ClearEquipPoint});
}

void ItemManager::Test::FailNextAdd() { CharacterKitHooks::Current().failNextAdd_ = true; }

}  // namespace platform::character
