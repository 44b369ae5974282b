#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLed.h"
#include "models/inventory/InventoryLed.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeColourButton.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Jov {

class ColorPickerPanel;

// One LED swatch: a catalogue LED in its catalogue colour, with its price and number. A click queues it in the
// colour the swatch carries (fitted, free, when the selected truck owns it in that colour) and hands it to the
// colour picker's bridge, whose colours come back through `SetColor`. Every new swatch selects itself on its
// first frame: highlighted and previewed, nothing queued.
class MyTrucksCustomizeLedSelectionButton final : public CustomizeColourButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryLed;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyLed>;

    MyTrucksCustomizeLedSelectionButton() { UseFrames(kSelectedSquare, kUnselectedSquare); }

    void OnStarted() override;

    // The catalogue LED with its number.
    void Set(const std::shared_ptr<StoreEntry>& entry, int number);
    // The catalogue look selected, the LED queued, then the select and show-colour events.
    void SelectEconomyButtonClick(const std::shared_ptr<StoreEntry>& entry);
    void SetColor(const std::string& colorHexCode);
    // The LED for sale in the colour the swatch carries.
    void ChangeColor() override;

    std::shared_ptr<StoreEntry> eilTemp;
    // The copy of this LED owned for the selected truck, if any, and the catalogue entry shown.
    std::shared_ptr<Owned> inventoryLed;
    std::shared_ptr<StoreEntry> economyLed;

    ENGINE_COPYABLE(CustomizeColourButton);

protected:
    void FitOwned() override;
};

// The LED category of the customisation hub: one swatch per catalogue LED, numbered after the LEDs the selected
// truck owns, with the colour picker beside them. A colour shown previews on the preview truck's own LED
// material, so no other truck and no shared asset takes a colour the player only tried.
class MyTrucksCustomizeLedPanel final : public JovPanel {
public:
    using Button = MyTrucksCustomizeLedSelectionButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The last swatch unselected and forgotten, the bridge shown, the LEDs sorted and the swatches built.
    void ShowMyTrucksCustomizeLedPanel();
    void ParseInventoryAndEconomy();
    void SetMyTrucksCustomizeLedPanel();
    // The swatch is the one selected; the one before goes back to its unselected look.
    void MyTrucksCustomizeLedSelect(Button* button);
    // A colour shown on a swatch: the cart weighs it (see CustomizeColourButton) and the preview truck's LED
    // material shows it.
    void MyTrucksCustomizeLedShowColor(Button* button, const std::string& colorHexCode);

    engine::Ref<Button> myTrucksCustomizeLedSelectionButton;
    engine::Ref<engine::Transform> ledContentParent;
    std::vector<std::shared_ptr<Button::Owned>> inventoryLedList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyLedList;
    engine::Ref<ColorPickerPanel> paintPanel;
    std::vector<engine::Ref<Button>> myTrucksCustomizeLedButtonList;
    engine::Ref<Button> lastSelectedLedButton;
    // The preview truck's LED material, looked up at each preview.
    engine::Ref<engine::Material> ledMaterial;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
