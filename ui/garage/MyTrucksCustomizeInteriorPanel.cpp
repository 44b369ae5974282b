/*
 * Lists the catalogue's interiors, lets the player recolour one, and previews the colour on the
 * current truck. The show event gathers the entries and raises the select event, whose handler
 * opens the shop panel and the colour picker and rebuilds the buttons. A click either fits the
 * truck's own copy or sends the interior to the cart, then raises the show-colour event. Colours
 * from the picker take that same event back to the panel, which updates the button, the truck's
 * material and the highlight.
 */
#include "ui/garage/MyTrucksCustomizeInteriorPanel.h"

#include "models/economy/EconomyInteriorData.h"
#include "models/inventory/InventoryInteriorData.h"
#include "truck/TruckProperties.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/CustomizeCategoryImpl.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;

// An empty string stands for a copy with no data or no truck, so callers must not compare it with
// an empty truck id.
std::string TruckOf(const M::InventoryInterior& interior) {
    return interior.inventoryInteriorData ? interior.inventoryInteriorData->Truck.value_or("") : "";
}

std::string CatalogueColourOf(const M::EconomyItem<M::EconomyInterior>& entry) {
    const auto interior = cc::CatalogueItemOf<M::EconomyInterior>(entry);
    return interior && interior->economyInteriorData ? interior->economyInteriorData->ColorHexCode.value_or("") : "";
}

// Looked up afresh for each colour shown, as the current truck can change. The result is null when
// one of the links is missing.
engine::Material* PreviewInteriorMaterial() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const TruckPool* truck = spawner ? spawner->currentTruckPool.get() : nullptr;
    return truck && truck->TruckProperties ? truck->TruckProperties->interiorMaterial.get() : nullptr;
}

}  // namespace

// ---- the button ----

void MyTrucksCustomizeInteriorSelectionButton::OnStarted() {
    // Relies on the panel having numbered the buttons before they start. The check on the entry
    // keeps out a button that was never filled.
    if (order == 1 && _ei) SelectWithoutQueueing();
}

// Collects two separate facts from the player's copies: a copy for whichever truck marks the
// interior as owned, while iiTemp takes only a copy belonging to the selected truck. An interior
// owned for another truck therefore shows the tick but still has to be bought for this one.
// Ownership is raised here and not cleared, which works because the panel makes new buttons at
// each build.
void MyTrucksCustomizeInteriorSelectionButton::Set(const std::shared_ptr<StoreEntry>& entry) {
    const std::string itemId = PF::FirstItemIdOf(*entry).value_or("");
    const std::string selected = cc::SelectedTruckInstanceId();
    iiTemp.reset();
    if (const PlayFabManager* backend = PlayFabManager::Instance.get())
        for (const auto& copy : backend->pfInventory.interiorList) {
            if (!copy || copy->ItemId != itemId) continue;
            isOwned = true;
            // The first matching copy wins. Without the empty check, a copy with no truck would
            // match when no truck is selected.
            if (!iiTemp && !selected.empty() && TruckOf(*copy) == selected) iiTemp = copy;
        }
    if (isOwned) screen_parts::SetActive(equippedTickImage, true);
    UpdateOrderText(order);
    ItemId = itemId;
    _ei = entry;
    gameObject().setName(ItemId);
    // The copy the truck owns comes in its own colour (the catalogue's when it was saved without one), which
    // fits free; any other in the catalogue colour.
    const std::string saved =
        iiTemp && iiTemp->inventoryInteriorData ? iiTemp->inventoryInteriorData->ColorHexCode.value_or("") : "";
    ColorHexCode = ParseHexColour(saved) ? saved : CatalogueColourOf(*entry);
    // ColorHexCode follows the picker while savedColour stays as set here; comparing the two on a
    // click tells whether the owned copy can simply be fitted.
    savedColour = iiTemp ? ColorHexCode : "";
    queuedColour.clear();
    _click.RemoveAll();
    // With no price to show, the button keeps no click action, the earlier ones having just been
    // removed.
    if (!cc::ShowPrice(*this, *entry)) return;
    _click.Click(selectButton, engine::Delegate<>::Linked(this, [this] {
                     if (_ei) SelectButtonClick(_ei);
                 }));
}

void MyTrucksCustomizeInteriorSelectionButton::ChangeStatusInventory(bool state) {
    if (isOwned) {
        screen_parts::SetActive(passiveImage, !state);
        screen_parts::SetActive(activeImage, state);
        screen_parts::SetActive(ownedBackgroundActiveImage, state);
        screen_parts::SetActive(ownedBackgroundPassiveImage, !state);
    }
    // The picture is resized whether or not the interior is owned; only the plates above depend on
    // ownership.
    SizePicture(state ? selectedOwnedFrame : unselectedFrame);
}

void MyTrucksCustomizeInteriorSelectionButton::SelectButtonClick(const std::shared_ptr<StoreEntry>& entry) {
    if (!entry) return;
    // The click action passes the member _ei by reference, and an event handler that refills the
    // button would change it midway; this copy keeps the clicked entry alive.
    const std::shared_ptr<StoreEntry> held = entry;
    const engine::Ref<MyTrucksCustomizeInteriorSelectionButton> self(this);
    const std::string colour = ColorHexCode;
    ChangeStatusEconomy(true);
    HoldColour(colour);
    // If the truck's copy was saved in red, clicking while the button carries red fits it. Once
    // the picker has changed the button to blue, the same click sends a blue one to the cart.
    if (iiTemp && SameColour(colour, savedColour)) FitOwned();
    else Menu::MyTrucksCustomizeInteriorAddCart.Call(*held, colour);
    if (self) Menu::MyTrucksCustomizeInteriorShowColor.Call(this, colour);
}

void MyTrucksCustomizeInteriorSelectionButton::SelectWithoutQueueing() {
    ChangeStatusEconomy(true);
    HoldColour(ColorHexCode);
    // The panel hands this string back to the button through TakeShownColour, so a copy is passed
    // rather than the button's own field.
    const std::string colour = ColorHexCode;
    Menu::MyTrucksCustomizeInteriorShowColor.Call(this, colour);
}

// The colour is stored before the event so that whatever the event sets off already reads the new
// one from the button. It is stored as given; the panel checks that it parses before previewing
// it.
void MyTrucksCustomizeInteriorSelectionButton::SetColor(const std::string& colorHexCode) {
    ColorHexCode = colorHexCode;
    Menu::MyTrucksCustomizeInteriorShowColor.Call(this, colorHexCode);
}

void MyTrucksCustomizeInteriorSelectionButton::ChangeColor() {
    const auto entry = cc::StoreEntryOf(eiTemp, &PF_Economy::interiorList, ItemId);
    // What the cart hears may refill this button: the colour is taken first.
    const std::string colour = ColorHexCode;
    // An entry that is not found or has no sale price sends nothing to the cart.
    if (entry && entry->SalePrice) Menu::MyTrucksCustomizeInteriorAddCart.Call(*entry, colour);
}

void MyTrucksCustomizeInteriorSelectionButton::FitOwned() {
    if (!iiTemp) return;
    // Holds the record through the event, since a handler may refill the button and replace
    // iiTemp.
    const std::shared_ptr<Owned> owned = iiTemp;
    std::string saved = savedColour;
    Menu::MyTrucksCustomizeInteriorSelected.Call(*owned, saved);
}

// ---- the panel ----

void MyTrucksCustomizeInteriorPanel::OnCreated() {
    JovPanel::OnCreated();
    economyInteriorList.clear();
}

void MyTrucksCustomizeInteriorPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeInteriorPanel, {this, &MyTrucksCustomizeInteriorPanel::ShowMyTrucksCustomizeInteriorPanel});
    _hooks.Add(Menu::MyTrucksCustomizeInteriorSelect, {this, &MyTrucksCustomizeInteriorPanel::MyTrucksCustomizeInteriorSelect});
    _hooks.Add(Menu::MyTrucksCustomizeInteriorShowColor,
               {this, &MyTrucksCustomizeInteriorPanel::MyTrucksCustomizeInteriorShowColor});
}

void MyTrucksCustomizeInteriorPanel::OnDisabled() { _hooks.RemoveAll(); }

// The list is built by this panel's own handler of the select event, so the hooks must be in place
// and the entries gathered before that event is raised.
void MyTrucksCustomizeInteriorPanel::ShowMyTrucksCustomizeInteriorPanel() {
    cc::ForgetHighlight(lastSelectedInteriorButton);
    ParseInventoryAndEconomy();
    Menu::MyTrucksCustomizeInteriorSelect.Call();
}

// Null entries are dropped here because the button's Set dereferences what it is given. Without a
// backend the list ends up empty. Owned copies are not gathered; each button searches for its own.
void MyTrucksCustomizeInteriorPanel::ParseInventoryAndEconomy() {
    economyInteriorList.clear();
    if (const PlayFabManager* backend = PlayFabManager::Instance.get())
        for (const auto& entry : backend->pfEconomy.interiorList)
            if (entry) economyInteriorList.push_back(entry);
}

void MyTrucksCustomizeInteriorPanel::MyTrucksCustomizeInteriorSelect() {
    Menu::ShowMyTrucksCustomizeShopPanel.Call(true);
    if (paintPanel) paintPanel->ActivePanel();
    ShowMyTrucksCustomizeInterior();
}

void MyTrucksCustomizeInteriorPanel::ShowMyTrucksCustomizeInterior() {
    ClearInteriorContentCanvas();
    for (const auto& entry : economyInteriorList) {
        Button* button = cc::MakeFromTemplate(myTrucksCustomizeInteriorSelectionButton, interiorContentParent.get());
        if (!button) continue;
        myTrucksCustomizeInteriorSelectionButtonList.emplace_back(button);
        // The button is filled while not yet switched on by this loop, so it appears with its
        // content in place.
        button->Set(entry);
        button->gameObject().SetActive(true);
    }
    // Numbers are given once the whole list exists; the button that receives 1 is the one that
    // selects itself in OnStarted.
    cc::NumberByItemId(myTrucksCustomizeInteriorSelectionButtonList);
}

void MyTrucksCustomizeInteriorPanel::ClearInteriorContentCanvas() {
    cc::DestroyList(myTrucksCustomizeInteriorSelectionButtonList, interiorContentParent.get());
}

void MyTrucksCustomizeInteriorPanel::MyTrucksCustomizeInteriorShowColor(Button* button, const std::string& colorHexCode) {
    // Taking the colour may set off events that destroy the button. The highlight then receives
    // null instead of a dangling pointer.
    const engine::Ref<Button> held(button);
    // A colour that does not parse leaves the button and the truck as they were, yet the highlight
    // still moves. A null button is allowed and changes only the preview and the highlight.
    if (ParseHexColour(colorHexCode)) {
        if (button) button->TakeShownColour(colorHexCode);
        PreviewColour(PreviewInteriorMaterial(), colorHexCode);
    }
    cc::MoveHighlight(lastSelectedInteriorButton, held.get());
}

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeInteriorPanel, JovPanel, myTrucksCustomizeInteriorSelectionButton,
                       interiorContentParent, paintPanel, myTrucksCustomizeInteriorSelectionButtonList,
                       lastSelectedInteriorButton);

}  // namespace Jov
