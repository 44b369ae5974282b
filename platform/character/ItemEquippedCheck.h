#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/character/ItemManager.h"

namespace platform::character {

// Whether a character has an item equipped, for the pieces of UI and behaviour that depend on it. Created
// without an item manager it takes the one the default item-manager hook gives and follows that manager's equip
// and unequip events; one given its manager in the scene follows none.
class ItemEquippedCheck : public engine::Component {
public:
    engine::Ref<ItemManager> itemManager;

    bool itemEquipped() const { return equipped_; }

    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component, itemManager);

private:
    void Check(int itemId);

    bool equipped_ = false;
};

}  // namespace platform::character
