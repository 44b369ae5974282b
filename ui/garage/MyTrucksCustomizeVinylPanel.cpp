/*
 * Builds the garage's vinyl lists, lets a vinyl be picked and coloured, and puts it on the preview
 * truck. The panel sorts catalogue and inventory by kind and makes a swatch for each entry it
 * shows. A click or a picked colour ends in the show-colour event, which the panel answers by
 * calling the swatch's `ChangeColor` for the cart and then requesting the overlay textures. Should
 * a listener rebuild the list, a swatch may be gone when an event returns, so swatches are checked
 * again before further use.
 */
#include "ui/garage/MyTrucksCustomizeVinylPanel.h"

#include "core/assets/AssetManager.h"
#include "engine/rendering/Material.h"
#include "liveops/AnalyticController.h"
#include "models/economy/EconomyVinylData.h"
#include "models/inventory/InventoryVinylData.h"
#include "platform/colorpicker/HSVPicker.h"
#include "truck/TruckProperties.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/CustomizeCategoryImpl.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/PaintFinish.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;
using Panel = MyTrucksCustomizeVinylPanel;
using Swatch = MyTrucksCustomizeVinylSelectionButton;

std::string TruckOf(const M::InventoryVinyl& vinyl) {
    return vinyl.inventoryVinylData ? vinyl.inventoryVinylData->Truck.value_or("") : "";
}

// A linear search that returns the first entry with this item id, or null when there is no backend
// or no match.
std::shared_ptr<M::EconomyItem<M::EconomyVinyl>> CatalogueEntry(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return nullptr;
    for (const auto& entry : backend->pfEconomy.vinylList)
        if (entry && PF::FirstItemIdOf(*entry) == itemId) return entry;
    return nullptr;
}

TruckProperties* PreviewTruck() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    return spawner && spawner->currentTruckPool ? spawner->currentTruckPool->TruckProperties.get() : nullptr;
}

void SetColorPickerParent(bool active) {
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) screen_parts::SetActive(menu->colorPickerParent, active);
}

void ShowPicker(bool shown) {
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    const engine::Ref<engine::PanelGroup> group(menu && menu->ColorPicker ? menu->ColorPicker->group() : nullptr);
    if (shown) PanelActivator::ActivePanel(group);
    else PanelActivator::DeActivePanel(group);
}

}  // namespace

// ---- the swatch ----

std::string Swatch::SavedColour() const {
    if (!ownedEntry || !ownedEntry->inventoryVinylData) return "";
    return ownedEntry->inventoryVinylData->ColorHexCode.value_or("");
}

// `entry` must not be null, as it is read without a check; `BuildList` filters null entries out
// beforehand.
void Swatch::Set(const std::shared_ptr<Owned>& entry, int number) {
    ownedEntry = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    const auto truck = cc::OwnedTruck(TruckOf(*entry));
    // The owned plates appear only when the vinyl's truck is found both among the owned trucks and
    // in the catalogue.
    if (truck && cc::CatalogueTruckOf(*truck)) {
        isOwned = true;
        // Compares instance ids, not item ids: of two owned copies of the same vinyl, only the
        // copy on the truck counts as fitted.
        isEquipped = truck->inventoryTruckData && truck->inventoryTruckData->VinylInstanceId == entry->ItemInstanceId;
        ShowOwnedPlates();
    }
    SetVinylCount(number);
    screen_parts::SetInteractable(selectButton, true);
    // Drops the earlier handler first, so a swatch that is set twice does not answer one click
    // twice.
    _click.RemoveAll();
    _click.Click(selectButton, {this, &Swatch::OwnedClick});
}

void Swatch::Set(const std::shared_ptr<StoreEntry>& entry, int number) {
    ownedEntry.reset();
    storeEntry = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    SetVinylCount(number);
    _click.RemoveAll();
    // When `ShowPrice` returns false, the swatch stays without a click handler.
    if (cc::ShowPrice(*this, *entry)) _click.Click(selectButton, {this, &Swatch::CatalogueClick});
}

void Swatch::OwnedClick() {
    if (!ownedEntry) return;
    // The events destroy and rebuild nothing, but a list built anew would: what the click sends is taken first.
    const std::shared_ptr<Owned> entry = ownedEntry;
    // The reference is tested after the events, because `this` may be destroyed by then. The
    // analytics call reads `ItemId` while the swatch surely still exists.
    const engine::Ref<Swatch> self(this);
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("vinyl", ItemId);
    // Puts the saved colour back, replacing one picked earlier. `ChangeColor` reads `ColorHexCode`
    // rather than the event's argument, so the field must be right before the show-colour event
    // goes out.
    ColorHexCode = SavedColour();
    const std::string colour = ColorHexCode;
    ChangeStatusInventory(true);
    // Sent directly as well as through `ChangeColor`: the panel skips `ChangeColor` when the
    // colour does not parse, and for a vinyl saved without a usable colour this is then the one
    // message sent.
    if (isEquipped) Menu::MyTrucksCustomizeVinylRemoved.Call(*entry);
    else Menu::MyTrucksCustomizeVinylSelected.Call(*entry, colour);
    if (self) Menu::MyTrucksCustomizeVinylSelect.Call(this);
    if (self) Menu::MyTrucksCustomizeVinylShowColor.Call(this, colour);
}

void Swatch::CatalogueClick() {
    if (!storeEntry) return;
    const std::shared_ptr<StoreEntry> entry = storeEntry;
    const engine::Ref<Swatch> self(this);
    // A local copy, since the events could otherwise be handed a reference into a swatch that is
    // destroyed while they run.
    const std::string colour = ColorHexCode;
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("vinyl", ItemId);
    ChangeStatusEconomy(true);
    Menu::MyTrucksCustomizeVinylAddCart.Call(*entry, colour);
    if (self) Menu::MyTrucksCustomizeVinylSelect.Call(this);
    if (self) Menu::MyTrucksCustomizeVinylShowColor.Call(this, colour);
}

void Swatch::SetColor(const std::string& hex) {
    // Stored before the event, because the panel's answer calls `ChangeColor`, which works from
    // this field.
    ColorHexCode = hex;
    Menu::MyTrucksCustomizeVinylShowColor.Call(this, hex);
}

void Swatch::ChangeColor() {
    const std::string colour = ColorHexCode;
    // An owned vinyl in its saved colour is no purchase: it is fitted, or stays fitted.
    const auto saved = ParseColor(SavedColour());
    // Both colours are parsed and written back as hex before the comparison, so "ff0000" and
    // "FF0000" count as the same colour. With FF0000 saved and 00FF00 picked, the code goes on to
    // the catalogue entry and the cart instead.
    const auto picked = ParseColor(colour);
    if (ownedEntry && saved && picked && saved->ToHex() == picked->ToHex()) {
        const std::shared_ptr<Owned> entry = ownedEntry;
        if (isEquipped) Menu::MyTrucksCustomizeVinylRemoved.Call(*entry);
        else Menu::MyTrucksCustomizeVinylSelected.Call(*entry, colour);
        return;
    }
    // The entry found is kept for later colours; a failed search is not, and runs again next time.
    // `Set` does not clear it, so it relies on a swatch keeping its item id, which holds as
    // `BuildList` makes new swatches.
    if (!eivTemp) eivTemp = CatalogueEntry(ItemId);
    if (!eivTemp) return;
    // A second owner keeps the entry alive during the event, even if the swatch holding `eivTemp`
    // is destroyed.
    const std::shared_ptr<StoreEntry> entry = eivTemp;
    Menu::MyTrucksCustomizeVinylAddCart.Call(*entry, colour);
}

// ---- the panel ----

void Panel::ClearLists() {
    for (auto* list : {&inventoryPlainVinylList, &inventoryColorfulVinylList, &inventoryCamouflageVinylList}) list->clear();
    for (auto* list : {&economyPlainVinylList, &economyColorfulVinylList, &economyCamouflageVinylList}) list->clear();
}

void Panel::OnCreated() {
    CustomizeCategoryPage::OnCreated();
    ClearLists();
    mainBackButton = HubBackButton();
}

void Panel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeVinylPanel, {this, &Panel::ShowMyTrucksCustomizeVinylPanel});
    _hooks.Add(Menu::MyTrucksCustomizeVinylSelect, {this, &Panel::MyTrucksCustomizeVinylSelect});
    _hooks.Add(Menu::MyTrucksCustomizeVinylShowColor, {this, &Panel::MyTrucksCustomizeVinylShowColor});
    _hooks.Add(Menu::SetMyTrucksCustomizeVinylPanelAfterIAP, {this, &Panel::SetMyTrucksCustomizeVinylPanelAfterIAP});
    // The three kind buttons share `OpenKind` and differ only in the list builder they pass to it.
    _controls.Click(plainButton, engine::Delegate<>::Linked(this, [this] { OpenKind(&Panel::SetMyTrucksCustomizePlainVinyl); }));
    _controls.Click(colorfulButton, engine::Delegate<>::Linked(this, [this] { OpenKind(&Panel::SetMyTrucksCustomizeColorfulVinyl); }));
    _controls.Click(camouflageButton,
                    engine::Delegate<>::Linked(this, [this] { OpenKind(&Panel::SetMyTrucksCustomizeCamouflageVinyl); }));
    _controls.Click(vinylBackButton, {this, &Panel::VinylBackButtonClick});
    AddBackKey();
}

void Panel::ShowMyTrucksCustomizeVinylPanel() {
    // Done before the rebuild, which destroys the swatch that `lastSelectedVinylButton` may still
    // point to. The plain list is then filled in advance, while the switch from chooser to list is
    // left to `OpenKind`.
    cc::ForgetHighlight(lastSelectedVinylButton);
    ParseInventoryAndEconomy();
    SetMyTrucksCustomizePlainVinyl();
}

void Panel::ParseInventoryAndEconomy() {
    using Lists = cc::KindLists<M::VinylType, Button::Owned, Button::StoreEntry>;
    cc::GatherByKind<M::EconomyVinyl>(
        &PF_Economy::vinylList, &PF_Inventory::vinylList, &TruckOf,
        [](const M::EconomyVinyl& vinyl) { return vinyl.economyVinylData ? vinyl.economyVinylData->VinylType : M::VinylType::None; },
        std::array{Lists{M::VinylType::Plain, &inventoryPlainVinylList, &economyPlainVinylList},
                   Lists{M::VinylType::Colorful, &inventoryColorfulVinylList, &economyColorfulVinylList},
                   Lists{M::VinylType::Camouflage, &inventoryCamouflageVinylList, &economyCamouflageVinylList}});
}

void Panel::BuildList(const std::vector<std::shared_ptr<Button::Owned>>& owned,
                      const std::vector<std::shared_ptr<Button::StoreEntry>>& forSale) {
    // The old swatches go first; `make` then enters each new one in the same list, so the next
    // call can destroy it in turn.
    cc::DestroyAll(myTrucksCustomizeVinylButtonList);
    const auto make = [this]() -> Button* {
        Button* made = cc::MakeFromTemplate(myTrucksCustomizeVinylSelectionButton, vinylContentParent.get());
        if (!made) return nullptr;
        myTrucksCustomizeVinylButtonList.emplace_back(made);
        made->ShowForSaleLook();
        return made;
    };
    const int ownedCount = static_cast<int>(owned.size());
    for (int k = 0; k < ownedCount; ++k) {
        // Null entries are skipped but still use up their number: if the second of three is null,
        // the others show 1 and 3.
        Button* button = owned[k] ? make() : nullptr;
        if (!button) continue;
        button->Set(owned[k], k + 1);
        button->gameObject().SetActive(true);
    }
    // A vinyl for sale keeps its place in the kind's catalogue list, counted on from the owned ones.
    for (int j = 0; j < static_cast<int>(forSale.size()); ++j) {
        if (!forSale[j]) continue;
        const auto itemId = PF::FirstItemIdOf(*forSale[j]);
        // Matches by item id, so one owned copy is enough to keep the vinyl out of the for-sale
        // part. An owned copy always comes from the same kind's list.
        const bool isOwned = std::any_of(owned.begin(), owned.end(), [&](const auto& copy) { return copy && copy->ItemId == itemId; });
        if (isOwned) continue;
        Button* button = make();
        if (!button) continue;
        button->Set(forSale[j], ownedCount > 0 ? j + ownedCount : j + 1);
        button->gameObject().SetActive(true);
    }
}

// These three only show what the last `ParseInventoryAndEconomy` gathered; they do not read the
// backend again.
void Panel::SetMyTrucksCustomizePlainVinyl() { BuildList(inventoryPlainVinylList, economyPlainVinylList); }
void Panel::SetMyTrucksCustomizeColorfulVinyl() { BuildList(inventoryColorfulVinylList, economyColorfulVinylList); }
void Panel::SetMyTrucksCustomizeCamouflageVinyl() { BuildList(inventoryCamouflageVinylList, economyCamouflageVinylList); }

void Panel::MyTrucksCustomizeVinylSelect(Button* swatch) { cc::MoveHighlight(lastSelectedVinylButton, swatch); }

void Panel::MyTrucksCustomizeVinylShowColor(Button* swatch, const std::string& hex) {
    TruckProperties* truck = PreviewTruck();
    // Without a preview truck nothing further happens, so a picked colour does not reach the cart
    // through `ChangeColor` either.
    if (!swatch || !truck) return;
    const engine::Ref<Button> kept(swatch);
    if (ParseColor(hex)) swatch->ChangeColor();
    // `ChangeColor` sends cart events, so the swatch is checked again before its item id is read.
    // A vinyl missing from the catalogue gets no texture.
    if (!kept || !CatalogueEntry(swatch->ItemId)) return;
    AssetManager* assets = AssetManager::Instance.get();
    if (!assets) return;
    for (const auto* material : {&truck->bodyMaterial, &truck->hoodMaterial, &truck->roofMaterial})
        if (*material) assets->SetTruckVinylTextureAsync(swatch->ItemId, material->get(), kOverlayMainTex, hex);
}

// Closes the list like `VinylBackButtonClick`, but leaves the colour picker, its parent and the
// hub's back button as they are.
void Panel::SetMyTrucksCustomizeVinylPanelAfterIAP() {
    ShowBridge(false);
    screen_parts::SetActive(basePanel, true);
    screen_parts::SetActive(vinylPanel, false);
    screen_parts::SetActive(vinylBackButton, false);
    if (Button* last = lastSelectedVinylButton.get()) cc::Unhighlight(*last);
}

void Panel::ShowBridge(bool shown) {
    if (!paintPanel) return;
    if (shown) paintPanel->ActivePanel();
    else paintPanel->DeActivePanel();
}

// `build` is one of the three list builders. The two back buttons trade places here, and
// `VinylBackButtonClick` reverses each visibility change made by these steps.
void Panel::OpenKind(void (Panel::*build)()) {
    SetColorPickerParent(true);
    ShowBridge(true);
    screen_parts::SetActive(basePanel, false);
    screen_parts::SetActive(vinylPanel, true);
    screen_parts::SetActive(vinylBackButton, true);
    screen_parts::SetActive(mainBackButton, false);
    (this->*build)();
    ShowPicker(true);
}

void Panel::VinylBackButtonClick() {
    SetColorPickerParent(false);
    ShowBridge(false);
    screen_parts::SetActive(basePanel, true);
    screen_parts::SetActive(vinylPanel, false);
    screen_parts::SetActive(vinylBackButton, false);
    screen_parts::SetActive(mainBackButton, true);
    // Only the look is reset; the reference stays, and `ShowMyTrucksCustomizeVinylPanel` is what
    // forgets it.
    if (Button* last = lastSelectedVinylButton.get()) cc::Unhighlight(*last);
    ShowPicker(false);
}

// The gathered lists, the built swatches and the highlight are not copied, since they belong to
// one panel's current display.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeVinylPanel, CustomizeCategoryPage, myTrucksCustomizeVinylSelectionButton, vinylContentParent,
                       basePanel, vinylPanel, plainButton, colorfulButton, camouflageButton, vinylBackButton, paintPanel,
                       mainBackButton);

}  // namespace Jov
