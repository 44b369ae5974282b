/*
 * Shows the catalogue's LED colours as swatches and previews the chosen one on the current truck's
 * LED projector. The show event opens the colour picker, gathers the entries and builds new
 * swatches. A click fits the truck's own LED or sends one to the cart, then raises a select event
 * for the highlight and a show-colour event for the preview. Both return to the panel, so they
 * have effect here only while its hooks are registered.
 */
#include "ui/garage/MyTrucksCustomizeLedPanel.h"

#include "engine/rendering/Projector.h"
#include "models/economy/EconomyLedData.h"
#include "models/inventory/InventoryLedData.h"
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

std::string TruckOf(const M::InventoryLed& led) { return led.inventoryLedData ? led.inventoryLedData->Truck.value_or("") : ""; }

// Gives an empty string when the catalogue item, its data or its colour is missing.
std::string CatalogueColourOf(const M::EconomyItem<M::EconomyLed>& entry) {
    const auto led = cc::CatalogueItemOf<M::EconomyLed>(entry);
    return led && led->economyLedData ? led->economyLedData->ColorHexCode.value_or("") : "";
}

// The preview truck's own copy of the LED material, which its LED projector casts.
engine::Material* PreviewLedMaterial() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const TruckPool* truck = spawner ? spawner->currentTruckPool.get() : nullptr;
    const TruckProperties* properties = truck ? truck->TruckProperties.get() : nullptr;
    // A truck without a projector gives null, just as a missing spawner or truck does.
    return properties && properties->ledProjector ? properties->ledProjector->material.get() : nullptr;
}

}  // namespace

// ---- the swatch ----

void MyTrucksCustomizeLedSelectionButton::OnStarted() {
    // A swatch that was never filled stays quiet. Each filled one selects and previews itself as
    // it starts, without raising the cart event, so with several swatches the last to start is the
    // one left selected.
    if (!economyLed) return;
    const engine::Ref<MyTrucksCustomizeLedSelectionButton> self(this);
    ChangeStatusEconomy(true);
    HoldColour(ColorHexCode);
    Menu::MyTrucksCustomizeLedSelect.Call(this);
    // Handlers of the select event may destroy the swatch, so it is tested again before being
    // passed on.
    if (self) Menu::MyTrucksCustomizeLedShowColor.Call(this, ColorHexCode);
}

// The entry must not be null. The item id has to be set before the search below, which matches
// owned copies against it.
void MyTrucksCustomizeLedSelectionButton::Set(const std::shared_ptr<StoreEntry>& entry, int number) {
    economyLed = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    inventoryLed.reset();
    const std::string selected = cc::SelectedTruckInstanceId();
    // Skipping the search when no truck is selected keeps a copy with no truck from matching the
    // empty id. The first copy found is kept.
    if (const PlayFabManager* backend = PlayFabManager::Instance.get(); backend && !selected.empty())
        for (const auto& copy : backend->pfInventory.ledList)
            if (copy && copy->ItemId == ItemId && TruckOf(*copy) == selected) {
                inventoryLed = copy;
                break;
            }
    const std::string saved = inventoryLed && inventoryLed->inventoryLedData ? inventoryLed->inventoryLedData->ColorHexCode.value_or("") : "";
    // The swatch starts in the catalogue colour even when the truck owns a copy in another one.
    // With a red catalogue colour and a copy saved in blue, the first click sends red to the cart;
    // once the picker has set the swatch to blue, a click fits the owned copy.
    ColorHexCode = CatalogueColourOf(*entry);
    // A copy saved without a colour wears the catalogue's.
    savedColour = !inventoryLed ? "" : ParseHexColour(saved) ? saved : ColorHexCode;
    queuedColour.clear();
    UpdateOrderText(number);
    _click.RemoveAll();
    // The previous action has already been removed, so a swatch without a price to show does not
    // react to clicks.
    if (!cc::ShowPrice(*this, *entry)) return;
    _click.Click(selectButton, engine::Delegate<>::Linked(this, [this] {
                     if (economyLed) SelectEconomyButtonClick(economyLed);
                 }));
}

void MyTrucksCustomizeLedSelectionButton::SelectEconomyButtonClick(const std::shared_ptr<StoreEntry>& entry) {
    if (!entry) return;
    // The argument is a reference to the member economyLed when it comes from the click action, so
    // refilling the swatch during an event would swap it. The copy keeps the clicked entry.
    const std::shared_ptr<StoreEntry> held = entry;
    const engine::Ref<MyTrucksCustomizeLedSelectionButton> self(this);
    const std::string colour = ColorHexCode;
    ChangeStatusEconomy(true);
    HoldColour(colour);
    // Both conditions are needed: the truck must own this LED and the swatch must carry the colour
    // it was saved in. Otherwise it goes to the cart in the colour carried.
    if (inventoryLed && SameColour(colour, savedColour)) FitOwned();
    else Menu::MyTrucksCustomizeLedAddCart.Call(*held, colour);
    // Each event may destroy the swatch, so it is tested before either of the next two receives
    // it.
    if (!self) return;
    Menu::MyTrucksCustomizeLedSelect.Call(this);
    if (self) Menu::MyTrucksCustomizeLedShowColor.Call(this, colour);
}

// Stores the picker's colour first, then lets the panel preview it. The highlight stays put,
// because only the select event moves it.
void MyTrucksCustomizeLedSelectionButton::SetColor(const std::string& colorHexCode) {
    ColorHexCode = colorHexCode;
    Menu::MyTrucksCustomizeLedShowColor.Call(this, colorHexCode);
}

void MyTrucksCustomizeLedSelectionButton::ChangeColor() {
    const auto entry = cc::StoreEntryOf(eilTemp, &PF_Economy::ledList, ItemId);
    // What the cart hears may refill this button: the colour is taken first.
    const std::string colour = ColorHexCode;
    // Nothing is queued when the store entry cannot be found or has no sale price.
    if (entry && entry->SalePrice) Menu::MyTrucksCustomizeLedAddCart.Call(*entry, colour);
}

void MyTrucksCustomizeLedSelectionButton::FitOwned() {
    if (!inventoryLed) return;
    // The record and its colour are copied so that a handler refilling the swatch cannot change
    // them during the event.
    const std::shared_ptr<Owned> owned = inventoryLed;
    const std::string saved = savedColour;
    Menu::MyTrucksCustomizeLedSelected.Call(*owned, saved);
}

// ---- the panel ----

void MyTrucksCustomizeLedPanel::OnCreated() {
    JovPanel::OnCreated();
    inventoryLedList.clear();
    economyLedList.clear();
}

// Must be matched by OnDisabled's RemoveAll, or enabling the panel again would register the
// handlers a second time.
void MyTrucksCustomizeLedPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeLedPanel, {this, &MyTrucksCustomizeLedPanel::ShowMyTrucksCustomizeLedPanel});
    _hooks.Add(Menu::MyTrucksCustomizeLedSelect, {this, &MyTrucksCustomizeLedPanel::MyTrucksCustomizeLedSelect});
    _hooks.Add(Menu::MyTrucksCustomizeLedShowColor, {this, &MyTrucksCustomizeLedPanel::MyTrucksCustomizeLedShowColor});
}

void MyTrucksCustomizeLedPanel::OnDisabled() { _hooks.RemoveAll(); }

// The highlight is forgotten first because the rebuild destroys the swatch it points to. Gathering
// comes before building, which reads both lists.
void MyTrucksCustomizeLedPanel::ShowMyTrucksCustomizeLedPanel() {
    cc::ForgetHighlight(lastSelectedLedButton);
    if (paintPanel) paintPanel->ActivePanel();
    ParseInventoryAndEconomy();
    SetMyTrucksCustomizeLedPanel();
}

void MyTrucksCustomizeLedPanel::ParseInventoryAndEconomy() {
    // Owned LEDs get no swatches of their own; the build uses only their count, to offset the
    // numbers.
    cc::GatherAllEntries<M::EconomyLed>(&PF_Economy::ledList, &PF_Inventory::ledList, &TruckOf, inventoryLedList,
                                        economyLedList);
}

void MyTrucksCustomizeLedPanel::SetMyTrucksCustomizeLedPanel() {
    cc::DestroyList(myTrucksCustomizeLedButtonList, ledContentParent.get());
    // The swatches count on from the LEDs the truck owns.
    const int owned = static_cast<int>(inventoryLedList.size());
    // With two LEDs owned, the entries at i = 0, 1 and 2 are numbered 2, 3 and 4. An entry whose
    // swatch cannot be made is skipped, and its number stays unused.
    for (std::size_t i = 0; i < economyLedList.size(); ++i) {
        Button* button = cc::MakeFromTemplate(myTrucksCustomizeLedSelectionButton, ledContentParent.get());
        if (!button) continue;
        myTrucksCustomizeLedButtonList.emplace_back(button);
        // The highlight passes to each new swatch in turn, so the last one made holds it when the
        // loop ends.
        MyTrucksCustomizeLedSelect(button);
        button->Set(economyLedList[i], owned + static_cast<int>(i));
        button->gameObject().SetActive(true);
    }
}

void MyTrucksCustomizeLedPanel::MyTrucksCustomizeLedSelect(Button* button) { cc::MoveHighlight(lastSelectedLedButton, button); }

void MyTrucksCustomizeLedPanel::MyTrucksCustomizeLedShowColor(Button* button, const std::string& colorHexCode) {
    // Refreshed before the colour is checked, so the field follows the current truck even when the
    // colour does not parse. It becomes null when there is no truck to preview on.
    ledMaterial = PreviewLedMaterial();
    if (!ParseHexColour(colorHexCode)) return;
    // The button is not touched after this call, which may set off events that destroy it; the
    // preview needs only the material and the event's colour.
    if (button) button->TakeShownColour(colorHexCode);
    PreviewColour(ledMaterial.get(), colorHexCode);
}

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeLedPanel, JovPanel, myTrucksCustomizeLedSelectionButton, ledContentParent,
                       paintPanel, myTrucksCustomizeLedButtonList, lastSelectedLedButton, ledMaterial);

}  // namespace Jov
