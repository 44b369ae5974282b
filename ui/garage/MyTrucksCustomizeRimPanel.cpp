/*
 * Fills the rim page of the customisation hub and carries a choice from button to cart and
 * preview. Showing the page matches the store's rims with the copies owned for the selected truck,
 * then builds buttons from the two resulting lists. A click marks the button, tells the cart
 * listeners through events, and lastly calls the show-colour event, which returns to the panel to
 * tint the preview material and move the highlight. The lists must be parsed before the buttons
 * are built, and since listeners may rebuild the buttons during a click, handlers keep references
 * to what they still need.
 */
#include "ui/garage/MyTrucksCustomizeRimPanel.h"

#include <initializer_list>

#include "engine/Log.h"
#include "engine/ui/PanelGroup.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/PanelActivator.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/CustomizeCategoryImpl.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;

// A rim is owned for one particular truck; this gives that truck's instance id, or an empty text
// when the record has no data or no truck.
std::string TruckOf(const M::InventoryRimFrontLine& rim) {
    return rim.inventoryRimFrontLineData ? rim.inventoryRimFrontLineData->Truck.value_or("") : "";
}

std::string SavedColourOf(const M::InventoryRimFrontLine& rim) {
    return rim.inventoryRimFrontLineData ? rim.inventoryRimFrontLineData->ColorHexCode.value_or("") : "";
}

std::string CatalogueColourOf(const M::EconomyItem<M::EconomyRimFrontLine>& entry) {
    const auto rim = cc::CatalogueItemOf<M::EconomyRimFrontLine>(entry);
    return rim && rim->economyRimFrontLineData ? rim->economyRimFrontLineData->ColorHexCode.value_or("") : "";
}

// Null at any gap in the chain from spawner to truck to its properties, so callers need no checks
// of their own on the way.
engine::Material* PreviewRimMaterial() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const TruckPool* truck = spawner ? spawner->currentTruckPool.get() : nullptr;
    return truck && truck->TruckProperties ? truck->TruckProperties->rimMaterial.get() : nullptr;
}

void Show(const engine::Ref<engine::RectTransform>& part, bool shown) { screen_parts::SetActive(part, shown); }

}  // namespace

// ---- the button ----

void MyTrucksCustomizeRimSelectionButton::OnStarted() {
    // The fitted rim selects itself as soon as its button starts, with events, so the page opens
    // with it highlighted and its colour shown. A for-sale button has no irflTemp and stays quiet.
    if (isEquipped && irflTemp) SelectButtonClick(irflTemp, true);
}

// Fills the button from an owned copy. A button can be refilled, so the store entry, the queued
// colour and the old click listener of its former content are dropped.
void MyTrucksCustomizeRimSelectionButton::Set(const std::shared_ptr<Owned>& entry) {
    UpdateOrderText(order);
    irflTemp = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    // A copy saved without a colour wears the catalogue's.
    const std::string saved = SavedColourOf(*entry);
    const auto forSale = cc::StoreEntryOf(erflTemp, &PF_Economy::rimFrontLineList, ItemId);
    // The condition groups as (parses or not for sale) ? saved : catalogue. A readable saved
    // colour wins; an unreadable one gives way to the catalogue's only if the store still lists
    // the rim, and otherwise stays as it is.
    ColorHexCode = savedColour = ParseHexColour(saved) || !forSale ? saved : CatalogueColourOf(*forSale);
    queuedColour.clear();
    // Looked up through the truck the rim itself names, not through the current selection.
    const auto truck = cc::OwnedTruck(TruckOf(*entry));
    const auto catalogueTruck = truck ? cc::CatalogueTruckOf(*truck) : nullptr;
    const auto model = catalogueTruck ? cc::CatalogueItemOf<M::EconomyTruck>(*catalogueTruck) : nullptr;
    if (model) {
        const std::string fitted = truck->inventoryTruckData ? truck->inventoryTruckData->RimFrontLineInstanceId.value_or("") : "";
        const std::string instanceId = entry->ItemInstanceId.value_or("");
        isOwned = true;
        // The default is matched by item id, the fitted rim by instance id: of two copies of one
        // rim both can be the default, but only the one on the truck is equipped. The check for an
        // empty id stops a copy without an id from matching a truck with no rim fitted.
        isDefault = model->economyTruckData && model->economyTruckData->FrontLineId == entry->ItemId;
        isEquipped = !instanceId.empty() && fitted == instanceId;
        engine::Log::Info("RimCheck:  inventoryTruckData: " + fitted + " inventory frontline: " + instanceId +
                          " status : " + (isEquipped ? "True" : "False"));
        ShowOwnedPlates();
        Show(freeArea, isDefault);
        if (isDefault) {
            Show(freeAreaPassive, !isEquipped);
            Show(freeAreaEquipped, isEquipped);
        }
    }
    screen_parts::SetInteractable(selectButton, true);
    _click.RemoveAll();
    // The entry is read at the moment of the click, not captured, so the listener follows whatever
    // the button holds then.
    _click.Click(selectButton, engine::Delegate<>::Linked(this, [this] {
                     if (irflTemp) SelectButtonClick(irflTemp, true);
                 }));
}

// Fills the button from the store. Clearing irflTemp also makes OnStarted and FitOwned do nothing
// for it.
void MyTrucksCustomizeRimSelectionButton::Set(const std::shared_ptr<StoreEntry>& entry) {
    UpdateOrderText(order);
    irflTemp.reset();
    storeEntry = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    ColorHexCode = CatalogueColourOf(*entry);
    savedColour.clear();
    queuedColour.clear();
    Show(freeArea, false);
    _click.RemoveAll();
    // When ShowPrice returns false the button is left without a click listener, and so cannot add
    // anything to the cart.
    if (!cc::ShowPrice(*this, *entry)) return;
    _click.Click(selectButton, {this, &MyTrucksCustomizeRimSelectionButton::CatalogueClick});
}

// A default rim swaps its free plates first: selecting it hides the free area and its equipped or
// passive plate and shows the active one, and deselecting reverses that. The base class then
// handles the common part.
void MyTrucksCustomizeRimSelectionButton::ChangeStatusInventory(bool state) {
    if (isDefault) {
        Show(freeArea, !state);
        Show(freeAreaActive, state);
        Show(isEquipped ? freeAreaEquipped : freeAreaPassive, !state);
    }
    CustomizeSelectionButton::ChangeStatusInventory(state);
}

void MyTrucksCustomizeRimSelectionButton::SelectButtonClick(const std::shared_ptr<Owned>& entry, bool sendEvent) {
    if (!entry) return;
    // The events may rebuild the list: the entry and this button are held for the whole click.
    const std::shared_ptr<Owned> held = entry;
    const engine::Ref<MyTrucksCustomizeRimSelectionButton> self(this);
    // Taken before the colour is set back to the saved one, so the preview shows what the button
    // wore when it was clicked.
    const std::string colour = ColorHexCode;
    ChangeStatusInventory(true);
    // Without events the click only changes the button's look; neither the cart nor the preview
    // hears of it.
    if (!sendEvent) return;
    // Fitted again in its saved colour, which the cart holds from here on.
    HoldColour(savedColour);
    // A rim already on the truck is first reported as removed and then as selected. Each event may
    // destroy this button, hence the check of self before its members are used again.
    if (isEquipped) Menu::MyTrucksCustomizeFrontLineRemoved.Call(*held);
    if (!self) return;
    std::string saved = savedColour;
    Menu::MyTrucksCustomizeFrontLineSelected.Call(*held, saved);
    if (self) Menu::MyTrucksCustomizeRimShowColor.Call(this, colour);
}

// The for-sale counterpart of SelectButtonClick: the entry goes to the cart in the shown colour,
// and the preview follows only if the button survived that event.
void MyTrucksCustomizeRimSelectionButton::CatalogueClick() {
    if (!storeEntry) return;
    const std::shared_ptr<StoreEntry> entry = storeEntry;
    const engine::Ref<MyTrucksCustomizeRimSelectionButton> self(this);
    const std::string colour = ColorHexCode;
    ChangeStatusEconomy(true);
    HoldColour(colour);
    Menu::MyTrucksCustomizeFrontLineAddCart.Call(*entry, colour);
    if (self) Menu::MyTrucksCustomizeRimShowColor.Call(this, colour);
}

// Changes the button and the preview only; the cart learns of the new colour through ChangeColor.
void MyTrucksCustomizeRimSelectionButton::SetColor(const std::string& colorHexCode) {
    ColorHexCode = colorHexCode;
    Menu::MyTrucksCustomizeRimShowColor.Call(this, colorHexCode);
}

// Finds the entry by ItemId instead of using storeEntry, so an owned rim in a new colour reaches
// the cart too, as long as the store lists it with a sale price.
void MyTrucksCustomizeRimSelectionButton::ChangeColor() {
    const auto entry = cc::StoreEntryOf(erflTemp, &PF_Economy::rimFrontLineList, ItemId);
    // What the cart hears may refill this button: the colour is taken first.
    const std::string colour = ColorHexCode;
    if (entry && entry->SalePrice) Menu::MyTrucksCustomizeFrontLineAddCart.Call(*entry, colour);
}

// Sends the owned copy in its saved colour, without touching the highlight or the preview.
void MyTrucksCustomizeRimSelectionButton::FitOwned() {
    if (!irflTemp) return;
    const std::shared_ptr<Owned> entry = irflTemp;
    std::string saved = savedColour;
    Menu::MyTrucksCustomizeFrontLineSelected.Call(*entry, saved);
}

// ---- the panel ----

void MyTrucksCustomizeRimPanel::OnCreated() {
    // The first panel created keeps Instance; a later one does not replace it. The hub switches
    // this object on and off through it.
    if (!Instance) Instance = this;
    JovPanel::OnCreated();
    inventoryRimFrontLineList.clear();
    economyRimFrontLineList.clear();
}

void MyTrucksCustomizeRimPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeRimPanel, {this, &MyTrucksCustomizeRimPanel::ShowMyTrucksCustomizeRimPanel});
    _hooks.Add(Menu::MyTrucksCustomizeRimFrontSelect, {this, &MyTrucksCustomizeRimPanel::MyTrucksCustomizeRimFrontSelect});
    _hooks.Add(Menu::MyTrucksCustomizeRimShowColor, {this, &MyTrucksCustomizeRimPanel::MyTrucksCustomizeRimSelect});
}

void MyTrucksCustomizeRimPanel::OnDisabled() { _hooks.RemoveAll(); }

void MyTrucksCustomizeRimPanel::ShowMyTrucksCustomizeRimPanel() {
    // The highlight is dropped before the buttons are rebuilt, and the lists are parsed before the
    // event, because its handler in this class fills the page from them.
    cc::ForgetHighlight(lastSelectedRimButton);
    ParseInventoryAndEconomy();
    Menu::MyTrucksCustomizeRimFrontSelect.Call();
}

// Lists each store rim that has an item id, and beside it at most one owned copy for the selected
// truck. Owned rims the store does not carry are left out. Without a backend both lists end up
// empty.
void MyTrucksCustomizeRimPanel::ParseInventoryAndEconomy() {
    inventoryRimFrontLineList.clear();
    economyRimFrontLineList.clear();
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    const std::string selected = cc::SelectedTruckInstanceId();
    const auto truck = cc::OwnedTruck(selected);
    const std::string fitted =
        truck && truck->inventoryTruckData ? truck->inventoryTruckData->RimFrontLineInstanceId.value_or("") : "";
    for (const auto& entry : backend->pfEconomy.rimFrontLineList) {
        if (!entry) continue;
        const auto itemId = PF::FirstItemIdOf(*entry);
        if (!itemId) continue;
        economyRimFrontLineList.push_back(entry);
        std::shared_ptr<Button::Owned> first, fittedCopy;
        for (const auto& copy : backend->pfInventory.rimFrontLineList) {
            if (!copy || copy->ItemId != itemId || TruckOf(*copy) != selected) continue;
            if (!first) first = copy;
            if (!fitted.empty() && copy->ItemInstanceId == fitted) fittedCopy = copy;
        }
        // The fitted copy is preferred to the first one found. With copies A and B of one rim on
        // this truck and B fitted, first is A and fittedCopy is B, so B is listed; with neither
        // fitted, A is.
        if (fittedCopy || first) inventoryRimFrontLineList.push_back(fittedCopy ? fittedCopy : first);
    }
}

void MyTrucksCustomizeRimPanel::MyTrucksCustomizeRimFrontSelect() {
    PanelActivator::ActivePanel(rimContentPanel);
    Menu::ShowMyTrucksCustomizeShopPanel.Call(true);
    if (paintPanel) paintPanel->ActivePanel();
    ShowMyTrucksCustomizeFrontRimLine();
}

void MyTrucksCustomizeRimPanel::ShowMyTrucksCustomizeFrontRimLine() {
    // The old buttons go first, or each showing of the page would add a second set.
    ClearRimContentCanvas();
    cc::FillOwnedThenForSale(
        [this]() -> Button* {
            // A button enters the list only if the template could be copied; the list is what the
            // numbering below and the next clearing work on.
            Button* button = cc::MakeFromTemplate(myTrucksCustomizeRimSelectionButton, rimContentParent.get());
            if (button) myTrucksCustomizeRimSelectionButtonList.emplace_back(button);
            return button;
        },
        inventoryRimFrontLineList, economyRimFrontLineList);
    cc::NumberByItemId(myTrucksCustomizeRimSelectionButtonList);
}

void MyTrucksCustomizeRimPanel::ClearRimContentCanvas() {
    cc::DestroyList(myTrucksCustomizeRimSelectionButtonList, rimContentParent.get());
}

void MyTrucksCustomizeRimPanel::SetMyTrucksCustomizeRimPanel() { PanelActivator::ActivePanel(rimContentPanel); }

// An unreadable colour leaves the button's colour and the preview as they were, but the highlight
// still moves.
void MyTrucksCustomizeRimPanel::MyTrucksCustomizeRimSelect(Button* button, const std::string& colorHexCode) {
    // Held as a reference, so that the highlight is not moved to a button that went away in the
    // steps between.
    const engine::Ref<Button> held(button);
    if (ParseHexColour(colorHexCode)) {
        if (button) button->TakeShownColour(colorHexCode);
        PreviewColour(PreviewRimMaterial(), colorHexCode);
    }
    cc::MoveHighlight(lastSelectedRimButton, held.get());
}

// All or nothing for the four main wheels: if one is missing or has no child, the function returns
// before destroying anything, so the truck is not left with rims on some wheels only.
void MyTrucksCustomizeRimPanel::DestroyOldRims() {
    VehicleController* car = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool->RCC.get() : nullptr;
    if (!car) return;
    const std::initializer_list<engine::Transform*> wheels = {
        car->FrontLeftWheelTransform.get(), car->FrontRightWheelTransform.get(), car->RearLeftWheelTransform.get(),
        car->RearRightWheelTransform.get()};
    for (engine::Transform* wheel : wheels)
        if (!wheel || wheel->ChildCount() == 0) return;
    for (engine::Transform* wheel : wheels)
        for (std::size_t i = 0; i < wheel->ChildCount(); ++i) engine::World::Destroy(&wheel->Child(i)->gameObject());
    // Extra rear wheels are optional: an empty one is skipped, and only the first child of each is
    // destroyed.
    for (const auto& extra : car->ExtraRearWheelsTransform)
        if (extra && extra->ChildCount() > 0) engine::World::Destroy(&extra->Child(0)->gameObject());
}

// The two parsed rim lists are not named here; they are rebuilt each time the page is shown.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeRimPanel, JovPanel, myTrucksCustomizeRimSelectionButton, rimContentParent,
                       rimContentPanel, paintPanel, myTrucksCustomizeRimSelectionButtonList, lastSelectedRimButton);

}  // namespace Jov
