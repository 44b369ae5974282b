#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyVinyl.h"
#include "models/inventory/InventoryVinyl.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeCategoryPage.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace Jov {

class ColorPickerPanel;

// One vinyl of the list, numbered, with its price, owned or fitted plate. A vinyl carries a colour of the
// player's choice: a click hands the swatch to the colour picker's bridge, and each colour picked there comes
// back through `SetColor`.
class MyTrucksCustomizeVinylSelectionButton final : public CustomizeSelectionButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryVinyl;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyVinyl>;

    static constexpr PictureFrame kSelected{336, 133, 0, 10};
    static constexpr PictureFrame kUnselected{309, 100, 0, -8};

    MyTrucksCustomizeVinylSelectionButton() { UseFrames(kSelected, kUnselected); }

    void Set(const std::shared_ptr<Owned>& entry, int number);
    void Set(const std::shared_ptr<StoreEntry>& entry, int number);
    void SetVinylCount(int number) { UpdateOrderText(number); }
    // A colour picked for this vinyl: kept, then previewed.
    void SetColor(const std::string& hex);
    // The vinyl in the colour it carries handed to the cart: the catalogue vinyl to buy, unless the swatch is an
    // owned vinyl in the colour saved with it, which is then the vinyl to fit (or, when fitted, stays fitted).
    void ChangeColor();
    // The colour saved with the owned vinyl; empty for a vinyl for sale.
    std::string SavedColour() const;

    // Six hex digits RRGGBB.
    std::string ColorHexCode;
    std::shared_ptr<Owned> ownedEntry;
    std::shared_ptr<StoreEntry> storeEntry;
    // The catalogue entry of this item id, looked up once.
    std::shared_ptr<StoreEntry> eivTemp;

    ENGINE_COPYABLE(CustomizeSelectionButton, ColorHexCode);

private:
    void OwnedClick();
    void CatalogueClick();
};

// The vinyl page of the customisation hub: a kind chooser (plain, colourful, camouflage), and the kind's list,
// owned vinyls of the selected truck first, built anew each time. Every vinyl shown goes onto the preview
// truck's body, hood and roof as an overlay in its colour; the latest vinyl asked for wins, however the
// texture loads finish. What goes to the cart never charges a vinyl again: an owned vinyl in its saved colour is
// the vinyl to fit, any other colour the catalogue vinyl bought in it.
class MyTrucksCustomizeVinylPanel final : public CustomizeCategoryPage {
public:
    using Button = MyTrucksCustomizeVinylSelectionButton;

    static constexpr const char* kOverlayMainTex = "_OverlayMainTex";
    static constexpr const char* kOverlayColor = "_OverlayColor";

    MyTrucksCustomizeVinylPanel() { ClearLists(); }

    void OnCreated() override;
    void OnEnabled() override;

    void ShowMyTrucksCustomizeVinylPanel();
    void ParseInventoryAndEconomy();
    void SetMyTrucksCustomizePlainVinyl();
    void SetMyTrucksCustomizeColorfulVinyl();
    void SetMyTrucksCustomizeCamouflageVinyl();
    void MyTrucksCustomizeVinylSelect(Button* swatch);
    // The vinyl's overlay on the preview truck in a colour (six hex digits; one that does not parse keeps the
    // truck's overlay colour).
    void MyTrucksCustomizeVinylShowColor(Button* swatch, const std::string& hex);
    void SetMyTrucksCustomizeVinylPanelAfterIAP();
    void VinylBackButtonClick();

    engine::Ref<Button> myTrucksCustomizeVinylSelectionButton;
    engine::Ref<engine::Transform> vinylContentParent;
    engine::Ref<engine::RectTransform> basePanel;
    engine::Ref<engine::RectTransform> vinylPanel;
    engine::Ref<engine::Button> plainButton, colorfulButton, camouflageButton;
    engine::Ref<engine::Button> vinylBackButton;
    engine::Ref<ColorPickerPanel> paintPanel;
    std::vector<engine::Ref<Button>> myTrucksCustomizeVinylButtonList;
    engine::Ref<Button> lastSelectedVinylButton;
    std::vector<std::shared_ptr<Button::Owned>> inventoryPlainVinylList, inventoryColorfulVinylList, inventoryCamouflageVinylList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economyPlainVinylList, economyColorfulVinylList, economyCamouflageVinylList;
    engine::Ref<engine::Button> mainBackButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void ClearLists();
    // A kind button's steps, with the kind's list.
    void OpenKind(void (MyTrucksCustomizeVinylPanel::*build)());
    void BuildList(const std::vector<std::shared_ptr<Button::Owned>>& owned,
                   const std::vector<std::shared_ptr<Button::StoreEntry>>& forSale);
    void ShowBridge(bool shown);

};

}  // namespace Jov
