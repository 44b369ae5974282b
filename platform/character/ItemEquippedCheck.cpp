/*
 * Keeps a flag in step with the manager's equip and unequip events, reading the manager's state
 * and not the event's id.
 */
#include "platform/character/ItemEquippedCheck.h"

#include "platform/character/CharacterKitHooks.h"

namespace platform::character {

void ItemEquippedCheck::OnCreated() {
    if (itemManager) return;
    auto& hook = CharacterKitHooks::Current().defaultItemManager;
    ItemManager* manager = hook ? hook(*this) : nullptr;
    if (!manager) return;
    itemManager = engine::Ref<ItemManager>(manager);
    manager->onEquip.AddListener({this, &ItemEquippedCheck::Check});
    manager->onUnequip.AddListener({this, &ItemEquippedCheck::Check});
    // An item may have been equipped before the listeners were added, so the flag is set once
    // here.
    Check(manager->equippedItemId());
}

void ItemEquippedCheck::Check(int /*itemId*/) { equipped_ = itemManager && itemManager->HasEquippedItem(); }

}  // namespace platform::character
