#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyItem.h"
#include "models/inventory/InventoryHorn.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Jov {

// A horn of the list, owned, fitted or for sale; the selected truck's default horn, owned for it, wears the
// free label. Every click also plays the horn.
class MyTrucksCustomizeHornSelectionButton final : public CustomizeSelectionButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryHorn;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyHorn>;

    MyTrucksCustomizeHornSelectionButton() { UseFrames(kSelectedSquare, kUnselectedSquare); }

    // An owned copy with its number: the owned or fitted plate, and the free label for the default horn.
    void Set(const std::shared_ptr<Owned>& entry, int number);
    // A horn for sale with its number.
    void Set(const std::shared_ptr<StoreEntry>& entry, int number);
    // The owned look, with the free label's selected form for the default horn.
    void ChangeStatusInventory(bool state) override;

    std::shared_ptr<Owned> ownedEntry;
    std::shared_ptr<StoreEntry> storeEntry;
    engine::Ref<engine::RectTransform> freeArea, freeAreaPassive, freeAreaActive, freeAreaEquipped;
    bool isDefault = false;

    ENGINE_COPYABLE_DECLARED;

private:
    // Analytics, the selected look, the slot event, the highlight, then the horn played.
    void OwnedClick();
    void CatalogueClick();
    void HideFreeLabel();
};

// The horns of the catalogue for the selected truck, the ones owned for it first, numbered by position, on a
// pool of buttons that only grows. A horn owned for this truck is never offered for sale beside it.
class MyTrucksCustomizeHornPanel final : public JovPanel {
public:
    using Button = MyTrucksCustomizeHornSelectionButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The highlight forgotten, the entries gathered, the list built.
    void Show();
    void ParseInventoryAndEconomy();
    void Build();
    void MoveHighlight(Button* clicked);

    engine::Ref<Button> myTrucksCustomizeHornSelectionButton;
    engine::Ref<engine::Transform> hornContentParent;
    std::vector<std::shared_ptr<Button::Owned>> inventoryHornList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyHornList;
    std::vector<engine::Ref<Button>> myTrucksCustomizeHornButtonList;
    engine::Ref<Button> lastSelectedHornButton;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
