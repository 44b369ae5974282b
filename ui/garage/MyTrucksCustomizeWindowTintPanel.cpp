/*
 * Lists the window tints for the garage and sends the chosen one, with its colour, to the cart and
 * the preview. The panel gathers inventory and catalogue entries and fills pooled buttons with
 * them; each button holds either an owned or a for-sale entry. Clicks and colours set from outside
 * both go through `Click`, which picks the event by the kind of entry held. Colours travel as six
 * hex digits, and an empty text means there is no usable colour.
 */
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"

#include "liveops/AnalyticController.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "ui/garage/CustomizeCategoryImpl.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
namespace cc = customize_category;

std::string TruckOf(const M::InventoryWindowTint& tint) {
    return tint.inventoryWindowTintData ? tint.inventoryWindowTintData->Truck.value_or("") : "";
}

std::string ColourOf(const M::EconomyItem<M::EconomyWindowTint>& entry) {
    const auto tint = cc::CatalogueItemOf<M::EconomyWindowTint>(entry);
    const std::string colour = tint && tint->economyWindowTintData ? tint->economyWindowTintData->ColorHexCode.value_or("") : "";
    // Malformed catalogue colours become empty here, so callers need to test for emptiness only.
    return IsHexColour(colour) ? colour : "";
}

}  // namespace

bool IsHexColour(const std::string& text) {
    engine::Color colour;
    // The "#" is added here, so the text must come without it: "1A2B3C" passes, while "#1A2B3C"
    // has seven characters and fails. The length test also shuts out short forms and eight digits
    // with alpha.
    return text.size() == 6 && engine::Color::TryParseHtmlString("#" + text, colour);
}

std::string CatalogueTintColour(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return "";
    for (const auto& entry : backend->pfEconomy.windowTintList)
        if (entry && PF::FirstItemIdOf(*entry) == itemId) return ColourOf(*entry);
    return "";
}

void MyTrucksCustomizeWindowTintSelectionButton::ShowSwatch(const std::string& catalogueColour) {
    engine::Color colour;
    // With no usable colour the bar keeps the tint it already has.
    if (!catalogueColour.empty() && engine::Color::TryParseHtmlString("#" + catalogueColour, colour))
        screen_parts::Tint(barImage, colour);
}

void MyTrucksCustomizeWindowTintSelectionButton::Set(const std::shared_ptr<Owned>& entry) {
    ownedEntry = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    isOwned = true;
    const auto truck = cc::OwnedTruck(TruckOf(*entry));
    // Compares instance ids, so among several owned copies of one tint only the copy on the truck
    // counts as fitted.
    if (truck && cc::CatalogueTruckOf(*truck) && truck->inventoryTruckData)
        isEquipped = truck->inventoryTruckData->WindowTintInstanceId == entry->ItemInstanceId;
    ShowOwnedPlates();
    const std::string catalogueColour = CatalogueTintColour(ItemId);
    ShowSwatch(catalogueColour);
    // The owned copy's own colour, which a click fits again; the catalogue colour when it was saved without one.
    const std::string saved = entry->inventoryWindowTintData ? entry->inventoryWindowTintData->ColorHexCode.value_or("") : "";
    // The bar and the click can differ in colour: with 202020 in the catalogue and 00FF00 saved,
    // the bar shows 202020 and a click sends 00FF00.
    ColorHexCode = IsHexColour(saved) ? saved : catalogueColour;
    screen_parts::SetInteractable(selectButton, true);
    // Pooled buttons are filled again and again; without this, a refilled button would answer one
    // click several times.
    _click.RemoveAll();
    _click.Click(selectButton, {this, &MyTrucksCustomizeWindowTintSelectionButton::Click});
}

void MyTrucksCustomizeWindowTintSelectionButton::Set(const std::shared_ptr<StoreEntry>& entry) {
    ownedEntry.reset();
    storeEntry = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    ColorHexCode = ColourOf(*entry);
    ShowSwatch(ColorHexCode);
    _click.RemoveAll();
    // Returning here leaves the button without a handler, the old one having just been removed.
    if (!cc::ShowPrice(*this, *entry)) return;
    _click.Click(selectButton, {this, &MyTrucksCustomizeWindowTintSelectionButton::Click});
}

// True shows the active plates and the larger-state frame for owned tints; false shows the
// equipped plates with the tick and the unselected frame.
void MyTrucksCustomizeWindowTintSelectionButton::ChangeStatusInventory(bool state) {
    screen_parts::SetActive(activeImage, state);
    screen_parts::SetActive(equippedImage, !state);
    screen_parts::SetActive(equippedBackgroundActiveImage, state);
    screen_parts::SetActive(equippedBackgroundPassiveImage, !state);
    screen_parts::SetActive(equippedTickImage, !state);
    SizePicture(state ? selectedOwnedFrame : unselectedFrame);
}

void MyTrucksCustomizeWindowTintSelectionButton::SetColor(const std::string& colorHexCode) {
    ColorHexCode = colorHexCode;
    // Runs the whole click, so each colour set this way also sends an analytics click and a
    // selection or cart event.
    Click();
}

void MyTrucksCustomizeWindowTintSelectionButton::Click() {
    // The events may refill this button: what the click sends is taken first.
    const engine::Ref<MyTrucksCustomizeWindowTintSelectionButton> self(this);
    // The two `Set` overloads each clear the other entry, so at most one of these is filled. The
    // copies keep the entry alive even if an event refills the button.
    const std::shared_ptr<Owned> owned = ownedEntry;
    const std::shared_ptr<StoreEntry> forSale = storeEntry;
    const std::string colour = ColorHexCode;
    if (!owned && !forSale) return;
    if (AnalyticController::Instance) AnalyticController::Instance->SendCustomizationClick("windowTint", ItemId);
    if (owned) {
        ChangeStatusInventory(true);
        Menu::MyTrucksCustomizeWindowTintSelected.Call(*owned, colour);
    } else {
        Menu::MyTrucksCustomizeWindowTintAddCart.Call(*forSale, colour);
    }
    // Skipped when the button was destroyed by the events above; the colour sent is the one copied
    // at the start.
    if (self) Menu::MyTrucksCustomizeWindowTintShowColor.Call(this, colour);
}

void MyTrucksCustomizeWindowTintPanel::OnCreated() {
    JovPanel::OnCreated();
    inventoryWindowTintList.clear();
    economyWindowTintList.clear();
}

void MyTrucksCustomizeWindowTintPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksCustomizeWindowTintPanel, {this, &MyTrucksCustomizeWindowTintPanel::Show});
}

void MyTrucksCustomizeWindowTintPanel::OnDisabled() { _hooks.RemoveAll(); }

void MyTrucksCustomizeWindowTintPanel::Show() {
    // Must come before `Build`, which only reads the two lists gathered here.
    ParseInventoryAndEconomy();
    Build();
}

void MyTrucksCustomizeWindowTintPanel::ParseInventoryAndEconomy() {
    cc::GatherAllEntries<M::EconomyWindowTint>(&PF_Economy::windowTintList, &PF_Inventory::windowTintList, &TruckOf,
                                               inventoryWindowTintList, economyWindowTintList);
}

void MyTrucksCustomizeWindowTintPanel::Build() {
    // The type of `entry` selects the matching `Set` overload in each lambda. The number passed in
    // is ignored, because tint buttons show none.
    cc::BuildPooled(
        myTrucksCustomizeWindowTintButtonList, myTrucksCustomizeWindowTintSelectionButton, windowTintContentParent.get(),
        inventoryWindowTintList, economyWindowTintList, [](Button& button, const auto& entry, int) { button.Set(entry); },
        [](Button& button, const auto& entry, int) { button.Set(entry); });
}

// The gathered entry lists are not copied; `Show` fills them again before they are used.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeWindowTintPanel, JovPanel, myTrucksCustomizeWindowTintSelectionButton,
                       windowTintContentParent, myTrucksCustomizeWindowTintButtonList);

}  // namespace Jov
