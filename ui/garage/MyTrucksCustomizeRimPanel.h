#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeColourButton.h"

namespace engine {
class PanelGroup;
class Transform;
}  // namespace engine

namespace Jov {

class ColorPickerPanel;

// A rim of the list: a copy owned for the selected truck (fitted or not, the truck's standard rim with its free
// plate), or a rim for sale. It carries the rim's colour, which the colour picker's bridge changes through
// `SetColor`. The fitted rim selects itself on its first frame, which queues it to be fitted again in its saved
// colour and hands it to the colour picker.
class MyTrucksCustomizeRimSelectionButton final : public CustomizeColourButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryRimFrontLine;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyRimFrontLine>;

    MyTrucksCustomizeRimSelectionButton() { UseFrames({225, 225, 0, 12}, {200, 200, 0, 0}); }

    void OnStarted() override;

    // A copy owned for the truck: its saved colour, the owned, fitted and free plates, and the owned click.
    void Set(const std::shared_ptr<Owned>& entry);
    // A rim for sale: its catalogue colour and price, and the catalogue click.
    void Set(const std::shared_ptr<StoreEntry>& entry);
    // The owned looks, with the free plate of the truck's standard rim.
    void ChangeStatusInventory(bool state) override;
    // The owned click: the selected look; the fitted rim taken off and queued again; the slot event with the
    // saved colour; then the show-colour event with the colour the button carries.
    void SelectButtonClick(const std::shared_ptr<Owned>& entry, bool sendEvent);
    // A colour picked for this rim: kept, then shown.
    void SetColor(const std::string& colorHexCode);
    // The rim for sale in the colour the button carries.
    void ChangeColor() override;

    std::shared_ptr<Owned> irflTemp;
    std::shared_ptr<StoreEntry> erflTemp;
    std::shared_ptr<StoreEntry> storeEntry;
    bool isDefault = false;

    ENGINE_COPYABLE(CustomizeColourButton, isDefault);

protected:
    void FitOwned() override;

private:
    void CatalogueClick();
};

// The rim category of the customisation hub: every catalogue rim, whatever the truck, each as the copy owned for
// the selected truck (the fitted one first among several) or else for sale; numbered by the last piece of the
// item id plus one; the colour picker beside the list, whose colours preview on the truck's rim material at
// once. The buttons are made anew at every build.
//
// The panel also clears the old rims for the spawner before it fits new ones: `Instance` is the first rim panel
// created while none is, and reads as none once that panel is gone.
class MyTrucksCustomizeRimPanel : public JovPanel {
public:
    using Button = MyTrucksCustomizeRimSelectionButton;

    static inline engine::Ref<MyTrucksCustomizeRimPanel> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The highlight forgotten, the entries gathered, then the list opened.
    void ShowMyTrucksCustomizeRimPanel();
    void ParseInventoryAndEconomy();
    // The list's group, the cart and the colour picker's bridge shown; the list built.
    void MyTrucksCustomizeRimFrontSelect();
    void ShowMyTrucksCustomizeFrontRimLine();
    void ClearRimContentCanvas();
    void SetMyTrucksCustomizeRimPanel();
    // A colour shown on a button: the cart weighs it (see CustomizeColourButton), the rim material shows it, and
    // the button is the one highlighted.
    void MyTrucksCustomizeRimSelect(Button* button, const std::string& colorHexCode);

    // On the spawner's current truck, when all four main wheels carry a rim: every object under the four main
    // wheels and the first one under each extra rear wheel go (at the end of the frame). A truck with a bare
    // main wheel keeps everything.
    void DestroyOldRims();

    engine::Ref<Button> myTrucksCustomizeRimSelectionButton;
    engine::Ref<engine::Transform> rimContentParent;
    engine::Ref<engine::PanelGroup> rimContentPanel;
    engine::Ref<ColorPickerPanel> paintPanel;
    std::vector<std::shared_ptr<Button::Owned>> inventoryRimFrontLineList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyRimFrontLineList;
    std::vector<engine::Ref<Button>> myTrucksCustomizeRimSelectionButtonList;
    engine::Ref<Button> lastSelectedRimButton;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
