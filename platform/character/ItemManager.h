#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIEvent.h"
#include "platform/character/Inventory.h"
#include "platform/character/ItemListAsset.h"
#include "platform/character/ItemReference.h"

namespace platform::character {

// A character's items: what it was handed, what it holds and what it has equipped.
//
// When first active it runs its set-up routine: (1) an item manager without an inventory takes the one the
// inventory hook gives, else the first inventory at or below its own object; then it waits for the end of the
// frame; (2) it adds its default equip-point listeners (once per manager) and then, when the rebuild hook
// allows, replaces its item list with a new one holding the start items of its item-list asset. A start item
// that cannot be added is logged and the others still are.
class ItemManager : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    engine::Ref<ItemListAsset> itemListAsset;
    std::vector<ItemReference> itemList;
    // Raised with the item id.
    engine::UIEvent<int> onEquip;
    engine::UIEvent<int> onUnequip;

    // Puts the item in the inventory and the item list, and equips it when asked to. Throws ItemAddError, having
    // added nothing, when the manager has no inventory or the item cannot be taken.
    void AddItemReference(const ItemReference& item);
    // An item that is not held is not equipped (a warning). Equipping another item unequips the one before.
    void Equip(int itemId);
    void Unequip();
    bool HasEquippedItem() const { return equipped_ >= 0; }
    int equippedItemId() const { return equipped_; }
    // The item the equip point shows, kept by the default equip-point listeners; -1 for none.
    int itemAtEquipPoint() const { return atEquipPoint_; }

    // Runs the set-up routine again from its first step (the one running is stopped).
    void StartInventorySetup();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    struct Test {
        // The next add, by any item manager of this runtime, throws.
        static void FailNextAdd();
        // Every item this manager took, in order (failed adds are not in it).
        static const std::vector<ItemReference>& ItemsAdded(const ItemManager& manager) { return manager.added_; }
    };

private:
    engine::Routine InventorySetup();
    void AddDefaultEquipPointListeners();
    void ShowAtEquipPoint(int itemId) { atEquipPoint_ = itemId; }
    void ClearEquipPoint(int /*itemId*/) { atEquipPoint_ = -1; }

    engine::RoutineHandle setup_;
    int equipped_ = -1;
    int atEquipPoint_ = -1;
    bool defaultListenersAdded_ = false;
    std::vector<ItemReference> added_;

public:
    ENGINE_COPYABLE(engine::Component, inventory, itemListAsset, itemList, onEquip, onUnequip);
};

}  // namespace platform::character
