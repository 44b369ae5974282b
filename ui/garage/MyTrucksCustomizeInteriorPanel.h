#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyItem.h"
#include "models/inventory/InventoryInterior.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeColourButton.h"

namespace engine {
class Transform;
}

namespace Jov {

class ColorPickerPanel;

// A cab interior of the list, in its catalogue colour (or, when the selected truck owns it, in the colour saved
// with that copy), with its price; an interior the player owns for any truck shows the owned tick. A click
// queues it and hands it to the colour picker's bridge, whose colours come back through `SetColor`. The list's
// first interior selects itself on its first frame: highlighted and previewed, nothing queued.
class MyTrucksCustomizeInteriorSelectionButton final : public CustomizeColourButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryInterior;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyInterior>;

    MyTrucksCustomizeInteriorSelectionButton() { UseFrames({225, 225, 0, 12}, {200, 200, 0, 0}); }

    void OnStarted() override;

    void Set(const std::shared_ptr<StoreEntry>& entry);
    // An owned interior's selected look; a button not owned changes nothing.
    void ChangeStatusInventory(bool state) override;
    // The selected look, the interior queued in the colour the button carries (fitted, free, when the truck
    // owns it in that colour), then the show-colour event.
    void SelectButtonClick(const std::shared_ptr<StoreEntry>& entry);
    void SetColor(const std::string& colorHexCode);
    // The interior for sale in the colour the button carries.
    void ChangeColor() override;

    std::shared_ptr<Owned> iiTemp;
    std::shared_ptr<StoreEntry> eiTemp;
    std::shared_ptr<StoreEntry> _ei;

    ENGINE_COPYABLE(CustomizeColourButton);

protected:
    void FitOwned() override;

private:
    // The first-frame selection: the look and the show-colour event, nothing queued.
    void SelectWithoutQueueing();
};

// The interior category of the customisation hub: every catalogue interior, whatever the truck, numbered by
// the last piece of its item id plus one, with the colour picker beside the list; colours preview on the truck's
// interior material at once. The buttons are made anew at every build.
class MyTrucksCustomizeInteriorPanel final : public JovPanel {
public:
    using Button = MyTrucksCustomizeInteriorSelectionButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowMyTrucksCustomizeInteriorPanel();
    void ParseInventoryAndEconomy();
    void MyTrucksCustomizeInteriorSelect();
    void ShowMyTrucksCustomizeInterior();
    void ClearInteriorContentCanvas();
    // A colour shown on a button: the cart weighs it (see CustomizeColourButton), the interior material shows
    // it, and the button is the one highlighted.
    void MyTrucksCustomizeInteriorShowColor(Button* button, const std::string& colorHexCode);

    engine::Ref<Button> myTrucksCustomizeInteriorSelectionButton;
    engine::Ref<engine::Transform> interiorContentParent;
    engine::Ref<ColorPickerPanel> paintPanel;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyInteriorList;
    std::vector<engine::Ref<Button>> myTrucksCustomizeInteriorSelectionButtonList;
    engine::Ref<Button> lastSelectedInteriorButton;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
