/*
 * Fills a paint page with swatches and turns clicks, picker colours and slider moves into a live
 * preview on the truck's body, hood and roof materials and into cart events. The central path is
 * the show-colour event: a swatch or the slider raises it, and the panel's handler builds a whole
 * paint job from the event, the slider and the current materials. The handler then passes the job
 * to the swatch's ChangeColor, which picks the cart event, and writes the materials. The panel's
 * currentPaintMode decides which part a colour goes to, so it has to be set before a saved paint
 * is shown. Filling the list comes before choosing its first swatch, because later events use that
 * swatch as their sender.
 */
#include "ui/garage/MyTrucksCustomizePaintPanel.h"

#include <cmath>

#include "core/helpers/NumberFloatManager.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Slider.h"
#include "liveops/AnalyticController.h"
#include "models/economy/EconomyPaintData.h"
#include "models/inventory/InventoryPaintData.h"
#include "platform/colorpicker/HSVPicker.h"
#include "truck/TruckProperties.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/CustomizeCategoryImpl.h"
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/PaintFinish.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;
using Panel = MyTrucksCustomizePaintPanel;
using Swatch = MyTrucksCustomizePaintSelectionButton;
using PaintMode = Panel::PaintMode;

constexpr const char* kMetallic = "_Metallic";
constexpr const char* kGlossiness = "_Glossiness";
constexpr const char* kReflectionGlossiness = "_ReflectionGlossiness";
// Two softness values closer than this are the same softness: one read back from a gloss differs in its last
// digits from the text it was saved as.
constexpr float kSoftnessTolerance = 1e-3f;

std::string TruckOf(const M::InventoryPaint& paint) {
    return paint.inventoryPaintData ? paint.inventoryPaintData->Truck.value_or("") : "";
}

const M::EconomyPaintData* PaintDataOf(const M::EconomyPaint* paint) {
    return paint ? paint->economyPaintData.get() : nullptr;
}

// A linear search that returns the first entry whose item id matches, or null when there is no
// backend or no match. The returned pointer shares ownership with the catalogue list, so callers
// may keep it.
std::shared_ptr<M::EconomyItem<M::EconomyPaint>> CatalogueEntry(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return nullptr;
    for (const auto& entry : backend->pfEconomy.paintList)
        if (entry && PF::FirstItemIdOf(*entry) == itemId) return entry;
    return nullptr;
}

std::string CatalogueColour(const std::shared_ptr<M::EconomyItem<M::EconomyPaint>>& entry) {
    const auto paint = entry ? cc::CatalogueItemOf<M::EconomyPaint>(*entry) : nullptr;
    const M::EconomyPaintData* data = PaintDataOf(paint.get());
    return data ? data->ColorHexCode.value_or("") : "";
}

// Swatches hold no link to the panel, so the mode is read through the menu. Without a menu or a
// paint panel the answer is None, for which the saved-colour and saved-softness lookups return
// nothing.
PaintMode CurrentMode() {
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    return menu && menu->myTrucksCustomizePaintPanel ? menu->myTrucksCustomizePaintPanel->currentPaintMode : PaintMode::None;
}

struct PreviewMaterials {
    engine::Material* body = nullptr;
    engine::Material* hood = nullptr;
    engine::Material* roof = nullptr;
};

// The pointers do not own the materials and follow whichever truck is the current preview, so
// fetch them again for each use instead of storing them. With no preview truck all three are null,
// and a single one can be null too, which is why users test each pointer.
PreviewMaterials Materials() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const TruckProperties* truck = spawner && spawner->currentTruckPool ? spawner->currentTruckPool->TruckProperties.get() : nullptr;
    if (!truck) return {};
    return {truck->bodyMaterial.get(), truck->hoodMaterial.get(), truck->roofMaterial.get()};
}

// Null has two meanings here: the mode paints no body part (a rim or caliper, for instance), or
// the truck lacks that material. The slider handler treats both alike and raises no preview.
engine::Material* MaterialOf(const PreviewMaterials& materials, PaintMode mode) {
    switch (mode) {
        case PaintMode::FullBody: return materials.body;
        case PaintMode::Hood: return materials.hood;
        case PaintMode::Roof: return materials.roof;
        default: return nullptr;
    }
}

engine::Color ColourOf(const engine::Material* material) {
    return material ? material->GetColor(engine::Material::kMainColor) : engine::Color::white();
}

// The materials store gloss and not softness, so the softness of a part that is not being edited
// has to be worked back from its gloss. This conversion is the source of the small differences
// that SamePaint tolerates.
std::string SoftnessOfMaterial(const engine::Material* material) {
    return SoftnessText(material ? CustomSoftnessOf(material->GetFloat(kGlossiness)) : 0.f);
}

// Metalness is put back to 0 as well as the gloss being set, because the same material may still
// carry the 0.98 of a metallic preview shown before.
void PaintCustom(engine::Material* material, float softness) {
    if (!material) return;
    const CustomGloss gloss = CustomGlossOf(softness);
    material->SetFloat(kMetallic, 0);
    material->SetFloat(kGlossiness, gloss.gloss);
    material->SetFloat(kReflectionGlossiness, gloss.reflectionGloss);
}

// Decides whether a previewed paint job is the saved one, which separates fitting an owned paint
// from buying a new one. Colours are compared as hex text, so float differences too small to
// change a digit do not count. Softness is compared as a number: 0.5 against 0.4996 differs by
// 0.0004 and matches, while 0.5 against 0.51 differs by 0.01 and does not.
bool SamePaint(const PaintColor& a, const PaintColor& b) {
    const auto sameSoftness = [](const std::string& x, const std::string& y) {
        return std::fabs(Softness(x) - Softness(y)) < kSoftnessTolerance;
    };
    return a.FullBodyColor.ToHex() == b.FullBodyColor.ToHex() && a.HoodColor.ToHex() == b.HoodColor.ToHex() &&
           a.RoofColor.ToHex() == b.RoofColor.ToHex() && sameSoftness(a.BodySoftness, b.BodySoftness) &&
           sameSoftness(a.HoodSoftness, b.HoodSoftness) && sameSoftness(a.RoofSoftness, b.RoofSoftness);
}

// The saved colour of the part a mode paints, as six hex digits; empty for any other mode.
std::string SavedColourOf(const PaintColor& saved, PaintMode mode) {
    switch (mode) {
        case PaintMode::FullBody: return saved.FullBodyColor.ToHex();
        case PaintMode::Hood: return saved.HoodColor.ToHex();
        case PaintMode::Roof: return saved.RoofColor.ToHex();
        default: return "";
    }
}

// The pointer leads into the caller's PaintColor, so it is valid only as long as that object
// lives. Null means the mode has no softness of its own.
const std::string* SavedSoftnessOf(const PaintColor& saved, PaintMode mode) {
    switch (mode) {
        case PaintMode::FullBody: return &saved.BodySoftness;
        case PaintMode::Hood: return &saved.HoodSoftness;
        case PaintMode::Roof: return &saved.RoofSoftness;
        default: return nullptr;
    }
}

void ShowSoftness(const engine::Ref<engine::Slider>& slider, float softness) {
    if (!slider) return;
    // The value is set silently because a notified change would run OnValueChanged and raise a
    // show-colour event of its own, possibly reaching the cart. The label is normally updated by
    // that handler, so it has to be written here by hand.
    slider->SetWithoutNotify(softness);
    // The label component is looked up on the slider's own object, and the text is made from the
    // value read back from the slider, so it shows what the slider really holds.
    if (auto* label = slider->gameObject().Get<MyTrucksCustomizePaintPanelSoftnessSlider>())
        screen_parts::SetText(label->sliderPercentage, TuningStanceSliderLabel::PercentageText(slider->value()));
}

}  // namespace

std::string SoftnessText(float softness) { return NumberFloatManager::InvariantFloatText(softness); }

// ---- the swatch ----

bool Swatch::IsMetallic() const { return ItemId.find("metallic") != std::string::npos; }

// Builds the job from three saved colours and three saved softness texts, in the form the panel's
// handler builds its own, so that ChangeColor can compare the two. It relies on ownedEntry and
// ItemId being set already.
std::optional<PaintColor> Swatch::SavedPaint() const {
    if (!ownedEntry || !ownedEntry->inventoryPaintData) return std::nullopt;
    const M::InventoryPaintData& data = *ownedEntry->inventoryPaintData;
    // A part saved without a colour shows the catalogue colour, as the spawner paints it.
    const engine::Color catalogue = ParseColor(CatalogueColour(CatalogueEntry(ItemId))).value_or(engine::Color::white());
    PaintColor saved;
    saved.FullBodyColor = ParseColor(data.FullBodyColor).value_or(catalogue);
    saved.HoodColor = ParseColor(data.HoodColor).value_or(catalogue);
    saved.RoofColor = ParseColor(data.RoofColor).value_or(catalogue);
    // Reading the text as a number and writing it again brings saved values into the same format
    // as those the preview produces.
    saved.BodySoftness = SoftnessText(Softness(data.BodySoftness));
    saved.HoodSoftness = SoftnessText(Softness(data.HoodSoftness));
    saved.RoofSoftness = SoftnessText(Softness(data.RoofSoftness));
    return saved;
}

// Tints all three finish images but shows only the one for the paint's type. A colour that does
// not parse leaves the tints as they were, and a paint without data leaves the whole swatch
// untouched.
void Swatch::ShowSwatch(const M::EconomyPaint* paint) {
    const M::EconomyPaintData* data = PaintDataOf(paint);
    if (!data) return;
    if (const auto colour = ParseColor(data->ColorHexCode))
        for (const auto* image : {&solidImage, &mattImage, &metallicImage}) screen_parts::Tint(*image, *colour);
    screen_parts::SetActive(solidImage, data->PaintType == M::PaintType::Solid);
    screen_parts::SetActive(mattImage, data->PaintType == M::PaintType::Matte);
    screen_parts::SetActive(metallicImage, data->PaintType == M::PaintType::Metallic);
}

// The entry must not be null, since it is read without a test. Clearing storeEntry matters because
// swatches are reused: it is what marks the swatch as owned and no longer for sale.
void Swatch::Set(const std::shared_ptr<Owned>& entry) {
    ownedEntry = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    const auto truck = cc::OwnedTruck(TruckOf(*entry));
    eipTemp = CatalogueEntry(ItemId);
    if (const auto paint = eipTemp ? cc::CatalogueItemOf<M::EconomyPaint>(*eipTemp) : nullptr) {
        isOwned = true;
        ColorHexCode = CatalogueColour(eipTemp);
        // The paint counts as fitted only when the truck it belongs to names this very instance.
        // Another owned copy of the same catalogue item has a different instance id and gets the
        // owned plate.
        isEquipped = truck && truck->inventoryTruckData && truck->inventoryTruckData->PaintInstanceId == entry->ItemInstanceId;
        ShowOwnedPlates();
        ShowSwatch(paint.get());
        // Replaces the catalogue colour set a few lines above. The body colour is only the
        // starting value; OwnedClick swaps it for the colour of the part being painted.
        if (const auto saved = SavedPaint()) ColorHexCode = saved->FullBodyColor.ToHex();
    }
    screen_parts::SetActive(priceField, false);
    screen_parts::SetInteractable(selectButton, true);
    // A reused swatch may still carry the handler from its earlier entry, and without this removal
    // one click could run both the owned and the catalogue path.
    _click.RemoveAll();
    _click.Click(selectButton, {this, &Swatch::OwnedClick});
}

// Clearing ownedEntry makes SavedPaint return nothing, so ChangeColor treats whatever colour is
// picked as a purchase. The entry must not be null.
void Swatch::Set(const std::shared_ptr<StoreEntry>& entry) {
    ownedEntry.reset();
    storeEntry = entry;
    eipTemp = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    ColorHexCode = CatalogueColour(entry);
    ShowSwatch(cc::CatalogueItemOf<M::EconomyPaint>(*entry).get());
    _click.RemoveAll();
    // Without a price the click handler is not attached, so an entry that cannot be sold is shown
    // but does not react.
    const bool priced = cc::ShowPrice(*this, *entry);
    screen_parts::SetActive(priceField, priced);
    if (priced) _click.Click(selectButton, {this, &Swatch::CatalogueClick});
}

void Swatch::ChangeStatusInventory(bool state) {
    screen_parts::SetActive(activeImage, state);
    SizePicture(state ? selectedOwnedFrame : unselectedFrame);
}

void Swatch::ChangeStatusEconomy(bool state) {
    screen_parts::SetActive(priceBackground, true);
    ChangeStatusInventory(state);
}

void Swatch::OwnedClick() {
    if (!ownedEntry) return;
    // The events may refill this swatch: what the click sends is taken first.
    const std::shared_ptr<Owned> entry = ownedEntry;
    // Handlers of the events below may destroy this swatch. The reference is tested before each
    // later use of this, and the entry and colour are sent from local copies.
    const engine::Ref<Swatch> self(this);
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("paint", ItemId);
    // The owned paint is shown as it is saved: the colour and softness of the part being painted.
    if (const auto saved = SavedPaint()) {
        // The saved colour and softness depend on the part: in Hood mode the click sends HoodColor
        // and moves the slider to HoodSoftness. The slider must move before the show-colour event,
        // because the panel's handler takes the softness from the slider and not from the event.
        const PaintMode mode = CurrentMode();
        if (const std::string colour = SavedColourOf(*saved, mode); !colour.empty()) ColorHexCode = colour;
        const UIManagerMenu* menu = UIManagerMenu::Instance.get();
        if (const std::string* softness = SavedSoftnessOf(*saved, mode); softness && menu && menu->myTrucksCustomizePaintPanel)
            ShowSoftness(menu->myTrucksCustomizePaintPanel->softnessSlider, Softness(*softness));
    }
    const std::string colour = ColorHexCode;
    ChangeStatusInventory(true);
    if (isEquipped) Menu::MyTrucksCustomizePaintRemoved.Call(*entry);
    else Menu::MyTrucksCustomizePaintSelected.Call(*entry);
    if (self) Menu::OnMyTrucksCustomizePaintSelect.Call(this);
    if (self) Menu::MyTrucksCustomizePaintShowColor.Call(this, colour);
}

void Swatch::CatalogueClick() {
    if (!storeEntry) return;
    const std::shared_ptr<StoreEntry> entry = storeEntry;
    const engine::Ref<Swatch> self(this);
    const std::string colour = ColorHexCode;
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("paint", ItemId);
    ChangeStatusEconomy(true);
    Menu::OnMyTrucksCustomizePaintSelect.Call(this);
    // Puts the catalogue paint in the cart. For a paint that is not metallic, the show-colour
    // event that follows leads back through the panel to ChangeColor, which raises the second cart
    // event with the actual colours. For a metallic paint ChangeColor returns at once, so this
    // call is its only cart event here.
    Menu::MyTrucksCustomizePaintAddCart.Call(*entry);
    if (self) Menu::MyTrucksCustomizePaintShowColor.Call(this, colour);
}

// Nothing is sent to the cart directly: the event reaches the panel, which completes the paint job
// and calls ChangeColor. ChangeColor itself raises no show-colour event, so the two do not call
// each other in a circle.
void Swatch::SetColor(const std::string& hex) {
    ColorHexCode = hex;
    Menu::MyTrucksCustomizePaintShowColor.Call(this, hex);
}

// Chooses one of three outcomes: nothing for a metallic paint, the fit events when the job equals
// the saved one, otherwise the catalogue paint in the given colours. For example, an owned paint
// saved with softness 0.5 and shown at 0.8 is no longer the same paint and goes to the cart as a
// new one.
void Swatch::ChangeColor(const PaintColor& paintColor) {
    if (IsMetallic()) return;
    // An owned paint shown as it is saved is no purchase: it is fitted, or stays fitted.
    if (const auto saved = SavedPaint(); saved && ownedEntry && SamePaint(*saved, paintColor)) {
        const std::shared_ptr<Owned> entry = ownedEntry;
        if (isEquipped) Menu::MyTrucksCustomizePaintRemoved.Call(*entry);
        else Menu::MyTrucksCustomizePaintSelected.Call(*entry);
        return;
    }
    // Set normally fills eipTemp, but an owned paint may have had no catalogue entry at that time,
    // so the lookup is tried again. If it still fails there is nothing to sell and no event is
    // raised.
    if (!eipTemp) eipTemp = CatalogueEntry(ItemId);
    if (!eipTemp) return;
    const std::shared_ptr<StoreEntry> entry = eipTemp;
    PaintColor colour = paintColor;
    Menu::MyTrucksCustomizePaintNotMetallicAddCart.Call(*entry, colour);
}

// ---- the metallic frame and the softness slider ----

void MyTrucksCustomizePaintMetallicPanel::SetStatus(bool state) {
    for (const auto* part : {&scrollView, &bottomBackground, &leftArrow, &rightArrow}) screen_parts::SetActive(*part, state);
}

// This component has to sit on the same object as the slider. ShowSoftness depends on that too
// when it looks for the label.
void MyTrucksCustomizePaintPanelSoftnessSlider::OnCreated() { slider = gameObject().Get<engine::Slider>(); }

// Attached here and removed in OnDisabled, so switching the slider off and on again does not leave
// two handlers each raising a preview per move.
void MyTrucksCustomizePaintPanelSoftnessSlider::OnEnabled() {
    _controls.Changed(slider, {this, &MyTrucksCustomizePaintPanelSoftnessSlider::OnValueChanged});
}

void MyTrucksCustomizePaintPanelSoftnessSlider::OnDisabled() { _controls.RemoveAll(); }

void MyTrucksCustomizePaintPanelSoftnessSlider::OnValueChanged(float value) {
    Panel* panel = myTrucksCustomizePaintPanel.get();
    // Only a body part takes a softness: in the other modes a move changes nothing but the label, and the
    // colour picker stays where it is.
    if (const engine::Material* material = panel ? MaterialOf(Materials(), panel->currentPaintMode) : nullptr)
        Menu::MyTrucksCustomizePaintShowColor.Call(panel->lastSelectedPaintButton.get(), ColourOf(material).ToHex());
    screen_parts::SetText(sliderPercentage, TuningStanceSliderLabel::PercentageText(value));
}

// ---- the panel ----

void Panel::OnCreated() {
    CustomizeCategoryPage::OnCreated();
    for (auto* list : {&inventorySolidPaintList, &inventoryMattePaintList, &inventoryMetallicPaintList}) list->clear();
    for (auto* list : {&economySolidPaintList, &economyMattePaintList, &economyMetallicPaintList}) list->clear();
    mainBackButton = HubBackButton();
}

void Panel::OnEnabled() {
    // A picker canvas that is already set is kept; otherwise the one of the menu's colour picker
    // is used. If neither exists the reference stays empty and the next enabling tries again.
    if (!colorPickerCanvas && UIManagerMenu::Instance && UIManagerMenu::Instance->ColorPicker)
        colorPickerCanvas = UIManagerMenu::Instance->ColorPicker->group();
    _hooks.Add(Menu::ShowMyTrucksCustomizePaintPanel, {this, &Panel::ShowMyTrucksCustomizePaintPanel});
    _hooks.Add(Menu::OnMyTrucksCustomizePaintSelect, {this, &Panel::OnMyTrucksCustomizePaintSelect});
    _hooks.Add(Menu::MyTrucksCustomizePaintShowColor, {this, &Panel::MyTrucksCustomizePaintShowColor});
    _hooks.Add(Menu::SetMyTrucksCustomizePaintPanelAfterIAP, {this, &Panel::SetMyTrucksCustomizePaintPanelAfterIAP});
    _controls.Click(solidPaintButton, {this, &Panel::SolidPaintButtonClick});
    _controls.Click(metallicPaintButton, {this, &Panel::MetallicPaintButtonClick});
    _controls.Click(fullBodyButton, {this, &Panel::FullBodyButtonClick});
    _controls.Click(rimsButton, {this, &Panel::RimsButtonClick});
    _controls.Click(caliperButton, {this, &Panel::CaliperButtonClick});
    _controls.Click(hoodButton, {this, &Panel::HoodButtonClick});
    _controls.Click(roofButton, {this, &Panel::RoofButtonClick});
    _controls.Click(paintBackButton, {this, &Panel::PaintBackButtonClick});
    AddBackKey();
}

void Panel::ShowMyTrucksCustomizePaintPanel() {
    // The order counts: the old highlight is dropped before its swatch can be refilled for another
    // paint, the lists are sorted before they are shown, and the first swatch is chosen from the
    // finished list.
    cc::ForgetHighlight(lastSelectedPaintButton);
    ParseInventoryAndEconomy();
    SetMyTrucksCustomizeSolidPaint();
    PreselectFirstSwatch();
}

void Panel::ParseInventoryAndEconomy() {
    using Lists = cc::KindLists<M::PaintType, Button::Owned, Button::StoreEntry>;
    // TruckOf tells which truck an owned paint belongs to, and the lambda gives the finish to sort
    // by. A paint without data reports None, which is not among the three kinds listed.
    cc::GatherByKind<M::EconomyPaint>(
        &PF_Economy::paintList, &PF_Inventory::paintList, &TruckOf,
        [](const M::EconomyPaint& paint) { return paint.economyPaintData ? paint.economyPaintData->PaintType : M::PaintType::None; },
        std::array{Lists{M::PaintType::Solid, &inventorySolidPaintList, &economySolidPaintList},
                   Lists{M::PaintType::Matte, &inventoryMattePaintList, &economyMattePaintList},
                   Lists{M::PaintType::Metallic, &inventoryMetallicPaintList, &economyMetallicPaintList}});
}

void Panel::FillList(const std::vector<std::shared_ptr<Button::Owned>>& owned,
                     const std::vector<std::shared_ptr<Button::StoreEntry>>& forSale) {
    // The two lambdas look alike but call different overloads of Set, one for owned entries and
    // one for entries on sale. The number handed to them is ignored, as paint swatches show none.
    cc::BuildPooled(myTrucksCustomizePaintSelectionButtonList, myTrucksCustomizePaintSelectionButton, paintContentParent.get(),
                    owned, forSale, [](Button& button, const auto& entry, int) { button.Set(entry); },
                    [](Button& button, const auto& entry, int) { button.Set(entry); });
}

void Panel::SetMyTrucksCustomizeSolidPaint() { FillList(inventorySolidPaintList, economySolidPaintList); }

void Panel::SetMyTrucksCustomizeMetallicPaint() {
    // Emptying the list first leaves BuildPooled no solid swatches to reuse, so the metallic ones
    // are all built anew.
    cc::DestroyAll(myTrucksCustomizePaintSelectionButtonList);
    FillList(inventoryMetallicPaintList, economyMetallicPaintList);
}

// The first swatch shown is the bridge's target; with no swatch at all nothing is preselected and the bridge
// has no target.
void Panel::PreselectFirstSwatch() {
    // Inactive swatches are skipped because a reused list can hold more swatches than the current
    // entries need.
    Button* first = nullptr;
    for (const auto& button : myTrucksCustomizePaintSelectionButtonList)
        if (button && button->gameObject().activeSelf()) {
            first = button.get();
            break;
        }
    if (paintPanel) paintPanel->ResetSelectionButton();
    // Remembered even when it is metallic or when there is no bridge, since slider moves and
    // SetLastColor send this swatch with their events. With an empty list it becomes null, and the
    // show-colour handler accepts a null swatch: it previews and leaves the cart alone.
    lastSelectedPaintButton = first;
    if (first && paintPanel && !first->IsMetallic()) {
        paintPanel->tempPaintSelectionButton = first;
        paintPanel->tempColorHexCode = first->ColorHexCode;
    }
}

void Panel::OnMyTrucksCustomizePaintSelect(Button* swatch) { cc::MoveHighlight(lastSelectedPaintButton, swatch); }

void Panel::MyTrucksCustomizePaintShowColor(Button* swatch, const std::string& hex) {
    const PaintMode mode = currentPaintMode;
    // Rims, calipers and the other modes leave before any material or cart work. The event is
    // still raised in those modes, but this page does nothing with it.
    if (mode != PaintMode::FullBody && mode != PaintMode::Hood && mode != PaintMode::Roof) return;
    const PreviewMaterials materials = Materials();
    engine::Material* own = MaterialOf(materials, mode);
    const float s = softnessSlider ? softnessSlider->value() : 0.f;
    const bool metallic = swatch && swatch->IsMetallic();
    const engine::Color chosen = ParseColor(hex).value_or(ColourOf(own));
    // The cart needs the whole job even when one part changes, so the other parts are read back
    // from their materials. Example in Hood mode with red chosen and the slider at 0.5: the hood
    // gets red and 0.5, while body and roof keep their present colours and the softness worked
    // back from their gloss. In FullBody mode the chosen colour and softness go to all three
    // parts.
    PaintColor paintColor;
    paintColor.FullBodyColor = mode == PaintMode::FullBody ? chosen : ColourOf(materials.body);
    paintColor.HoodColor = mode == PaintMode::Hood || mode == PaintMode::FullBody ? chosen : ColourOf(materials.hood);
    paintColor.RoofColor = mode == PaintMode::Roof || mode == PaintMode::FullBody ? chosen : ColourOf(materials.roof);
    paintColor.BodySoftness = mode == PaintMode::FullBody ? SoftnessText(s) : SoftnessOfMaterial(materials.body);
    paintColor.HoodSoftness = mode == PaintMode::Hood || mode == PaintMode::FullBody ? SoftnessText(s) : SoftnessOfMaterial(materials.hood);
    paintColor.RoofSoftness = mode == PaintMode::Roof || mode == PaintMode::FullBody ? SoftnessText(s) : SoftnessOfMaterial(materials.roof);
    const engine::Ref<Button> kept(swatch);
    // Skipped while a saved paint is being shown, so the preview below still runs but no cart
    // event is raised. The job is complete at this point, so the material writes below cannot
    // alter what the cart receives.
    if (swatch && !_showingSaved) swatch->ChangeColor(paintColor);
    if (mode == PaintMode::FullBody) {
        for (engine::Material* material : {materials.body, materials.hood, materials.roof})
            if (material) material->SetColor(engine::Material::kMainColor, chosen);
        // A metallic paint gets fixed metalness and gloss and ignores the slider, while any other
        // paint takes its gloss from it. Materials the truck lacks are passed over in both
        // branches.
        if (metallic) {
            for (engine::Material* material : {materials.body, materials.hood, materials.roof})
                if (material) material->SetFloat(kMetallic, kMetallicMetalness);
            for (engine::Material* material : {materials.body, materials.hood, materials.roof}) {
                if (!material) continue;
                material->SetFloat(kGlossiness, kMetallicGloss);
                material->SetFloat(kReflectionGlossiness, kMetallicReflectionGloss);
            }
        } else {
            for (engine::Material* material : {materials.body, materials.hood, materials.roof}) PaintCustom(material, s);
        }
        return;
    }
    // A hood or roof: only its own material; a metallic swatch changes only the colour.
    if (!own) return;
    own->SetColor(engine::Material::kMainColor, chosen);
    if (!metallic) PaintCustom(own, s);
}

void Panel::SetMyTrucksCustomizePaintPanelAfterIAP() { ShowPartChooser(); }

// Follows the ids from the preview truck to the owned truck, then to the paint instance fitted on
// it, and shows that paint's values for the current part. If a link is missing it returns early,
// before the slider, the materials or the flag are touched.
void Panel::SetLastColor() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const std::string previewItemId = spawner && spawner->currentTruckPool ? spawner->currentTruckPool->ItemId : "";
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || previewItemId.empty()) return;
    std::shared_ptr<M::InventoryTruck> truck;
    for (const auto& owned : backend->pfInventory.truckList)
        if (owned && owned->ItemId == previewItemId) {
            truck = owned;
            break;
        }
    if (!truck || !truck->inventoryTruckData) return;
    const std::string fittedId = truck->inventoryTruckData->PaintInstanceId.value_or("");
    std::shared_ptr<M::InventoryPaint> fitted;
    for (const auto& paint : backend->pfInventory.paintList)
        if (paint && !fittedId.empty() && paint->ItemInstanceId == fittedId) fitted = paint;
    if (!fitted || !fitted->inventoryPaintData) return;
    const M::InventoryPaintData& data = *fitted->inventoryPaintData;
    const M::Text* colour = currentPaintMode == PaintMode::FullBody ? &data.FullBodyColor
                            : currentPaintMode == PaintMode::Hood   ? &data.HoodColor
                            : currentPaintMode == PaintMode::Roof   ? &data.RoofColor
                                                                    : nullptr;
    const M::Text* softness = currentPaintMode == PaintMode::FullBody ? &data.BodySoftness
                              : currentPaintMode == PaintMode::Hood   ? &data.HoodSoftness
                              : currentPaintMode == PaintMode::Roof   ? &data.RoofSoftness
                                                                      : nullptr;
    // The softness pointer is chosen by the same three modes as the colour, so this one test
    // covers both, and softness can be dereferenced below.
    if (!colour) return;
    // The saved paint is shown as it is: its softness on the slider too, and nothing into the cart.
    _showingSaved = true;
    // The slider comes before the event because the preview handler reads its softness from there.
    // The other way round, the saved colour would appear with the gloss of the previous slider
    // position.
    ShowSoftness(softnessSlider, Softness(*softness));
    // The flag protects only this call, so the panel's handler has to run before Call returns.
    // Inside that handler the swatch sent here only decides between the metallic and the custom
    // gloss, as ChangeColor is skipped.
    Menu::MyTrucksCustomizePaintShowColor.Call(lastSelectedPaintButton.get(), colour->value_or(""));
    _showingSaved = false;
}

// The part chooser stands where a part's swatches do: one or the other is shown.
void Panel::ShowChooser(bool shown) {
    screen_parts::SetActive(basePanel, shown);
    // Hides the container of the swatches and not the swatches themselves, so their own active
    // states, which PreselectFirstSwatch reads, are not changed.
    if (paintContentParent) paintContentParent->gameObject().SetActive(!shown);
}

void Panel::ShowBridge(bool shown) {
    if (!paintPanel) return;
    if (shown) paintPanel->ActivePanel();
    else paintPanel->DeActivePanel();
}

void Panel::ShowPicker(bool shown) {
    if (shown) PanelActivator::ActivePanel(colorPickerCanvas);
    else PanelActivator::DeActivePanel(colorPickerCanvas);
}

namespace {

void SetColorPickerParent(bool active) {
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) screen_parts::SetActive(menu->colorPickerParent, active);
}

}  // namespace

// Shared by all five parts and limited to the view and the mode. Swatches, picker and saved paint
// are left to the callers, because not every part uses them.
void Panel::OpenPart(PaintMode mode, bool metallicFrame) {
    ShowBridge(true);
    ShowChooser(false);
    if (metallicPanel) metallicPanel->gameObject().SetActive(metallicFrame);
    screen_parts::SetActive(softnessSliderObject, true);
    screen_parts::SetActive(paintBackButton, true);
    screen_parts::SetActive(mainBackButton, false);
    currentPaintMode = mode;
}

// The list is filled and its first swatch chosen before the part opens, and SetLastColor runs
// last. It needs the mode set by OpenPart and the sender set by PreselectFirstSwatch; run earlier,
// it would show the saved colour of the part opened before.
void Panel::OpenBodyPart(PaintMode mode) {
    SetColorPickerParent(true);
    SetMyTrucksCustomizeSolidPaint();
    PreselectFirstSwatch();
    OpenPart(mode, mode == PaintMode::FullBody);
    // The full body starts on its solid tab. OpenPart has just switched the metallic frame's
    // object on, so the frame's list, background and arrows are hidden here until the metallic tab
    // is chosen.
    if (mode == PaintMode::FullBody) {
        screen_parts::SetActive(solidActiveImage, true);
        screen_parts::SetActive(metallicActiveImage, false);
        if (metallicPanel) metallicPanel->SetStatus(false);
    }
    ShowPicker(true);
    SetLastColor();
}

void Panel::FullBodyButtonClick() { OpenBodyPart(PaintMode::FullBody); }
void Panel::HoodButtonClick() { OpenBodyPart(PaintMode::Hood); }
void Panel::RoofButtonClick() { OpenBodyPart(PaintMode::Roof); }

// No swatches are filled and no saved paint is shown, since this page's own preview does not
// handle the Rim mode. The picker is opened, and currentPaintMode tells the other screens where
// its colour belongs.
void Panel::RimsButtonClick() {
    OpenPart(PaintMode::Rim, false);
    ShowPicker(true);
}

void Panel::CaliperButtonClick() { OpenPart(PaintMode::Caliper, false); }

// The metallic tab hides the picker, the bridge and the slider, because a metallic paint takes
// neither a picked colour nor a softness. The solid tab brings them back and then shows the saved
// paint, which puts the fitted colour and gloss over a metallic preview if the truck has a saved
// paint.
void Panel::ShowTab(bool metallic) {
    SetColorPickerParent(!metallic);
    if (metallic) SetMyTrucksCustomizeMetallicPaint();
    else SetMyTrucksCustomizeSolidPaint();
    screen_parts::SetActive(solidActiveImage, !metallic);
    screen_parts::SetActive(metallicActiveImage, metallic);
    ShowBridge(!metallic);
    screen_parts::SetActive(softnessSliderObject, !metallic);
    if (metallicPanel) metallicPanel->SetStatus(metallic);
    if (!metallic) PreselectFirstSwatch();
    ShowPicker(!metallic);
    if (!metallic) SetLastColor();
}

void Panel::SolidPaintButtonClick() { ShowTab(false); }
void Panel::MetallicPaintButtonClick() { ShowTab(true); }

// The back buttons and the picker are not touched here; PaintBackButtonClick switches them itself.
// The mode also keeps its last value until another part is opened.
void Panel::ShowPartChooser() {
    ShowBridge(false);
    ShowChooser(true);
    if (metallicPanel) metallicPanel->gameObject().SetActive(false);
    screen_parts::SetActive(softnessSliderObject, false);
}

void Panel::PaintBackButtonClick() {
    ShowPartChooser();
    screen_parts::SetActive(paintBackButton, false);
    screen_parts::SetActive(mainBackButton, true);
    ShowPicker(false);
}

// The owned entry, the store entry and the cached catalogue entry are not in this list; the two
// Set methods fill them when a swatch is given its paint.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizePaintSelectionButton, CustomizeSelectionButton, solidImage, mattImage,
                       metallicImage, priceField, ColorHexCode);
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizePaintMetallicPanel, engine::Component, scrollView, bottomBackground, leftArrow,
                       rightArrow);
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizePaintPanelSoftnessSlider, engine::Component, myTrucksCustomizePaintPanel,
                       sliderPercentage, slider);
// The sorted paint lists, the swatch list, the last selected swatch and the saved-paint flag are
// left out. They are working state: opening the page sorts the paints, builds the swatches and
// picks the first one again. A new field that is set up once and not rebuilt that way belongs in
// this list.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizePaintPanel, CustomizeCategoryPage, myTrucksCustomizePaintSelectionButton, paintContentParent,
                       solidPaintButton, metallicPaintButton, solidActiveImage, metallicActiveImage, basePanel,
                       metallicPanel, softnessSliderObject, softnessSlider, fullBodyButton, rimsButton, caliperButton,
                       hoodButton, roofButton, paintBackButton, colorPickerCanvas, paintPanel, mainBackButton,
                       currentPaintMode);

}  // namespace Jov
