#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/inventory/InventoryWindowTint.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class Transform;
}

namespace Jov {

// A window tint of the list, its swatch in the catalogue colour. The tint carries a colour of the player's
// choice: a click hands the button to the colour picker's bridge, and each colour picked there comes back
// through `SetColor`, which repeats the click with it. A button starts every fill with the colour saved with
// the owned copy, or else the catalogue colour, so no click ever sends an empty colour.
class MyTrucksCustomizeWindowTintSelectionButton final : public CustomizeSelectionButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryWindowTint;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyWindowTint>;

    MyTrucksCustomizeWindowTintSelectionButton() { UseFrames(kSelectedSquare, kUnselectedSquare); }

    void Set(const std::shared_ptr<Owned>& entry);
    void Set(const std::shared_ptr<StoreEntry>& entry);
    // The selected look is the same for every tint: the active frame and plate, the fitted mark hidden.
    void ChangeStatusInventory(bool state) override;
    // A colour picked for this tint: kept, then the click again with it.
    void SetColor(const std::string& colorHexCode);
    // Analytics, the selected look for an owned tint, the slot event with the colour, then the show-colour event.
    void Click();

    std::shared_ptr<Owned> ownedEntry;
    std::shared_ptr<StoreEntry> storeEntry;
    // Six hex digits RRGGBB.
    std::string ColorHexCode;

    ENGINE_COPYABLE(CustomizeSelectionButton, ColorHexCode);

private:
    void ShowSwatch(const std::string& catalogueColour);
};

// The window tints of the catalogue, the ones owned for the selected truck first, on a pool of buttons that
// only grows. The list has no none entry, no numbers, no highlight memory and no removal: a click on the fitted
// tint fits it again, in the colour it carries.
class MyTrucksCustomizeWindowTintPanel final : public JovPanel {
public:
    using Button = MyTrucksCustomizeWindowTintSelectionButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Gather, then build.
    void Show();
    void ParseInventoryAndEconomy();
    void Build();

    engine::Ref<Button> myTrucksCustomizeWindowTintSelectionButton;
    engine::Ref<engine::Transform> windowTintContentParent;
    std::vector<std::shared_ptr<Button::Owned>> inventoryWindowTintList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyWindowTintList;
    std::vector<engine::Ref<Button>> myTrucksCustomizeWindowTintButtonList;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

// The catalogue colour of a window tint item, six hex digits; empty when the catalogue holds no such tint or
// its colour is not one.
std::string CatalogueTintColour(const std::string& itemId);

// Whether a text is a colour as the garage stores one: six hex digits.
bool IsHexColour(const std::string& text);

}  // namespace Jov
