#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyPaint.h"
#include "models/inventory/InventoryPaint.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeCategoryPage.h"
#include "ui/garage/CustomizeSelectionButton.h"
#include "ui/garage/PaintColor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PanelGroup;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Jov {

class ColorPickerPanel;
class MyTrucksCustomizePaintPanel;

// One paint swatch: its colour over the look of its finish (solid, matte or metallic), and the price, owned or
// fitted plate. The swatch rect is the base button's picture and the selection frame its active image. A click
// previews the paint through the panel (the show-colour event) and hands it to the cart; a colour picked on
// the colour picker comes back through `SetColor`.
class MyTrucksCustomizePaintSelectionButton final : public CustomizeSelectionButton {
public:
    using Owned = MAVO3::Server::Domain::Models::InventoryPaint;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyPaint>;

    static constexpr PictureFrame kSelected{175, 230, 0, 14};
    static constexpr PictureFrame kUnselected{150, 200, 0, 0};

    MyTrucksCustomizePaintSelectionButton() { UseFrames(kSelected, kUnselected); }

    // An owned paint: its catalogue swatch, the fitted or owned plate; the colour it starts from is the one saved
    // with it (the catalogue colour when it was saved without one).
    void Set(const std::shared_ptr<Owned>& entry);
    // A paint for sale: its catalogue colour and price.
    void Set(const std::shared_ptr<StoreEntry>& entry);
    // Selected or not: the selection frame and the swatch's size. The for-sale variant shows the price plate.
    void ChangeStatusInventory(bool state) override;
    void ChangeStatusEconomy(bool state) override;
    // A colour picked for this swatch: kept, then previewed.
    void SetColor(const std::string& hex);
    // The preview's paint job handed to the cart: the catalogue paint to buy in these colours, unless the swatch
    // is an owned paint shown as it is saved, which is then the paint to fit (or, when fitted, stays fitted).
    // Nothing for a metallic paint.
    void ChangeColor(const PaintColor& paintColor);
    // Whether the item id names a metallic paint.
    bool IsMetallic() const;
    // The paint job saved with the owned paint; none for a paint for sale.
    std::optional<PaintColor> SavedPaint() const;

    engine::Ref<engine::Image> solidImage, mattImage, metallicImage;
    engine::Ref<engine::RectTransform> priceField;
    // Six hex digits RRGGBB.
    std::string ColorHexCode;
    std::shared_ptr<Owned> ownedEntry;
    std::shared_ptr<StoreEntry> storeEntry;
    // The catalogue entry of this item id, looked up once.
    std::shared_ptr<StoreEntry> eipTemp;

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowSwatch(const MAVO3::Server::Domain::Models::EconomyPaint* paint);
    void OwnedClick();
    void CatalogueClick();
};

// The frame of the metallic list: its scroll view, background and arrows, shown together.
class MyTrucksCustomizePaintMetallicPanel final : public engine::Component {
public:
    void SetStatus(bool state);

    engine::Ref<engine::GameObject> scrollView, bottomBackground, leftArrow, rightArrow;

    ENGINE_COPYABLE_DECLARED;
};

// The softness slider: each move previews the part being painted again with the new gloss, and the label shows
// the value in hundredths ("% 50").
class MyTrucksCustomizePaintPanelSoftnessSlider final : public engine::Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnValueChanged(float value);

    engine::Ref<MyTrucksCustomizePaintPanel> myTrucksCustomizePaintPanel;
    engine::Ref<engine::Text> sliderPercentage;
    engine::Ref<engine::Slider> slider;

    ENGINE_COPYABLE_DECLARED;

private:
    ControlHooks _controls;
};

// The paint page of the customisation hub. Its part chooser offers the full body, the rims, the calipers, the
// hood and the roof; a body part shows the solid swatches (the full body also the metallic tab) with the
// softness slider and the colour picker. Every swatch shown is previewed at once on the preview truck's body,
// hood and roof materials and handed to the cart.
//
// A paint belongs to the truck it was bought for: on another truck the same paint is offered for sale. What
// the page hands to the cart never charges a part again: an owned paint shown in the colours and softness saved
// with it is the paint to fit (the fitted one stays fitted), and opening a part shows the truck's saved paint
// without touching the cart. Any other colour or softness is the catalogue paint bought in it. Softness texts
// go to the backend with "." as the decimal separator, whatever the display culture.
//
// `currentPaintMode` also tells the other customisation screens which part a colour goes to: the hub writes
// it when a category opens, and the menu's live preview reads it while the colour picker is dragged.
class MyTrucksCustomizePaintPanel final : public CustomizeCategoryPage {
public:
    using Button = MyTrucksCustomizePaintSelectionButton;
    enum class PaintMode : int { None = 0, FullBody = 1, Rim = 2, Caliper = 3, Hood = 4, Roof = 5, Vinyl = 6, Interior = 7, Led = 8 };

    // The metallic preview: fixed, whatever the softness.
    static constexpr float kMetallicMetalness = 0.98f;
    static constexpr float kMetallicGloss = 0.96f;
    static constexpr float kMetallicReflectionGloss = 0.96f;

    void OnCreated() override;
    void OnEnabled() override;

    // The category opened: the last swatch forgotten, the paints sorted, the solid list filled, the first swatch
    // the bridge's target.
    void ShowMyTrucksCustomizePaintPanel();
    // The selected truck's paints by finish, owned ones for this truck only.
    void ParseInventoryAndEconomy();
    void SetMyTrucksCustomizeSolidPaint();
    void SetMyTrucksCustomizeMetallicPaint();
    // The clicked swatch becomes the one highlighted.
    void OnMyTrucksCustomizePaintSelect(Button* swatch);
    // The preview of a swatch in a colour (six hex digits; one that does not parse keeps the part's colour).
    void MyTrucksCustomizePaintShowColor(Button* swatch, const std::string& hex);
    // Back to the part chooser.
    void SetMyTrucksCustomizePaintPanelAfterIAP();
    // The truck's saved paint on the part opened, shown and not put into the cart.
    void SetLastColor();

    void FullBodyButtonClick();
    void HoodButtonClick();
    void RoofButtonClick();
    void RimsButtonClick();
    void CaliperButtonClick();
    void SolidPaintButtonClick();
    void MetallicPaintButtonClick();
    void PaintBackButtonClick();

    engine::Ref<Button> myTrucksCustomizePaintSelectionButton;
    engine::Ref<engine::Transform> paintContentParent;
    engine::Ref<engine::Button> solidPaintButton, metallicPaintButton;
    engine::Ref<engine::Image> solidActiveImage, metallicActiveImage;
    std::vector<std::shared_ptr<Button::Owned>> inventorySolidPaintList, inventoryMattePaintList, inventoryMetallicPaintList;
    std::vector<std::shared_ptr<Button::StoreEntry>> economySolidPaintList, economyMattePaintList, economyMetallicPaintList;
    engine::Ref<engine::GameObject> basePanel;
    engine::Ref<MyTrucksCustomizePaintMetallicPanel> metallicPanel;
    engine::Ref<engine::GameObject> softnessSliderObject;
    engine::Ref<engine::Slider> softnessSlider;
    engine::Ref<engine::Button> fullBodyButton, rimsButton, caliperButton, hoodButton, roofButton;
    engine::Ref<engine::Button> paintBackButton;
    engine::Ref<engine::PanelGroup> colorPickerCanvas;
    engine::Ref<ColorPickerPanel> paintPanel;
    std::vector<engine::Ref<Button>> myTrucksCustomizePaintSelectionButtonList;
    engine::Ref<Button> lastSelectedPaintButton;
    engine::Ref<engine::Button> mainBackButton;
    PaintMode currentPaintMode = PaintMode::None;

    ENGINE_COPYABLE_DECLARED;

private:
    // A part's view: the bridge shown, the chooser away, the slider and the page's own back button on.
    void OpenPart(PaintMode mode, bool metallicFrame);
    // A body part: the solid list filled with its first swatch the target, the part's view, the picker, and the
    // truck's saved paint shown.
    void OpenBodyPart(PaintMode mode);
    // The solid or the metallic tab of the full body.
    void ShowTab(bool metallic);
    // Back to the part chooser: the bridge hidden, the metallic frame and the slider off.
    void ShowPartChooser();
    void PreselectFirstSwatch();
    void ShowChooser(bool shown);
    void ShowBridge(bool shown);
    void ShowPicker(bool shown);
    // The list of a finish filled from the pool (solid) or anew (metallic).
    void FillList(const std::vector<std::shared_ptr<Button::Owned>>& owned,
                  const std::vector<std::shared_ptr<Button::StoreEntry>>& forSale);

    // Set while the truck's saved paint is shown on opening a part: that preview leaves the cart alone.
    bool _showingSaved = false;
};

// The softness a custom paint's gloss was made from, as the backend stores it ("." decimals).
std::string SoftnessText(float softness);

}  // namespace Jov
