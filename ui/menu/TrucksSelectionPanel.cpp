/*
 * Offers the starting trucks as tiles, keeps the chosen one and connects the confirm button to a
 * purchase when that truck costs real money. Showing the panel rebuilds economyTruck and then the
 * tiles from it. A tile click comes back through the TruckSelected event and sets truckItem, which
 * the price text, the purchase listener and BuyTruck depend on. Confirm is attached for as long as
 * the panel is enabled, whereas BuyTruck comes and goes with the choice, tracked by _buyListening.
 */
#include "ui/menu/TrucksSelectionPanel.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/Item.h"
#include "models/profile/ProfileGeneral.h"
#include "models/world/RegionType.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/SelectionLook.h"
#include "ui/menu/TruckSelectionButton.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TrucksSelectionPanel, JovPanel, confirmButton, confirmButtonFilter, confirmButtonEffect,
                       truckSelectionButton, truckContentParent, trucksSelectionButtonList, economyTruck, truckItem,
                       truckPriceText);

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The entry's first item alone decides. An entry without items, truck data or a region list counts
// as not European, so incomplete catalogue data drops out of the list.
bool InEurope(const TrucksSelectionPanel::EconomyTruckEntry& entry) {
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return false;
    const auto truck = M::AsEconomyKind<M::EconomyTruck>(entry.EconomyItemList->front());
    if (!truck || !truck->economyTruckData || !truck->economyTruckData->RegionTypeList) return false;
    const auto& regions = *truck->economyTruckData->RegionTypeList;
    return std::find(regions.begin(), regions.end(), M::RegionType::Europe) != regions.end();
}

// A missing price reads as None, which matches neither the free nor the real money case.
M::CurrencyCode CodeOf(const TrucksSelectionPanel::EconomyTruckEntry& entry) {
    return entry.SalePrice ? entry.SalePrice->CurrencyCode : M::CurrencyCode::None;
}

}  // namespace

// Yields an empty string for a missing list, an empty list, an item of another type or an unset
// id, so callers can compare the result without null checks.
std::string TrucksSelectionPanel::ItemIdOf(const EconomyTruckEntry& entry) {
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return {};
    const auto item = std::dynamic_pointer_cast<M::Item>(entry.EconomyItemList->front());
    return item && item->ItemId ? *item->ItemId : std::string();
}

bool TrucksSelectionPanel::Lists(const std::string& itemId) const {
    return std::any_of(economyTruck.begin(), economyTruck.end(),
                       [&](const auto& entry) { return entry && ItemIdOf(*entry) == itemId; });
}

bool TrucksSelectionPanel::PickTruck(const std::string& itemId) { return ItemList::Pick(trucksSelectionButtonList, itemId); }

std::vector<std::string> TrucksSelectionPanel::ShownTrucks() const {
    std::vector<std::string> ids;
    for (const auto& tile : trucksSelectionButtonList)
        if (tile && tile->gameObject().activeSelf()) ids.push_back(tile->ItemId);
    return ids;
}

bool TrucksSelectionPanel::ChosenTruckIsRealMoney() const {
    return truckItem && CodeOf(*truckItem) == M::CurrencyCode::RM;
}

void TrucksSelectionPanel::OnEnabled() {
    JovPanel::OnEnabled();
    _hooks.Add(Events::UIInitialize::ShowTruckSelectionPanel, {this, &TrucksSelectionPanel::OnShowTruckSelectionPanel});
    _hooks.Add(Events::UIInitialize::TruckSelected, {this, &TrucksSelectionPanel::OnTruckSelected});
    // Attached before the purchase listener below; a real money choice therefore leaves two
    // listeners on the same button, Confirm and BuyTruck.
    _controls.Click(confirmButton, {this, &TrucksSelectionPanel::Confirm});
    // A choice made before the panel was last switched off still asks for its purchase.
    if (confirmButton && ChosenTruckIsRealMoney()) {
        confirmButton->onClick.AddListener({this, &TrucksSelectionPanel::BuyTruck});
        _buyListening = true;
    }
}

void TrucksSelectionPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The purchase listener follows the choice of truck, not the panel's switching, so it is kept by hand.
    if (confirmButton && _buyListening) confirmButton->onClick.RemoveListener({this, &TrucksSelectionPanel::BuyTruck});
    _buyListening = false;
    JovPanel::OnDisabled();
}

void TrucksSelectionPanel::OnShowTruckSelectionPanel() {
    economyTruck.clear();
    if (PlayFabManager::Instance) {
        // Marks the first European entry, not the first entry of the catalogue: trucks skipped by
        // the region test leave it true. European trucks priced CM, CM, RM in that order give a
        // list of the first and the third.
        bool first = true;
        for (const auto& entry : PlayFabManager::Instance->pfEconomy.truckList) {
            if (!entry || !InEurope(*entry)) continue;
            if (first || CodeOf(*entry) == M::CurrencyCode::RM) economyTruck.push_back(entry);
            first = false;
        }
    }
    // Hiding comes first because the tiles are kept between showings. If five were shown before
    // and three are needed now, the last two stay hidden.
    ItemList::HideAll(trucksSelectionButtonList);
    for (std::size_t j = 0; j < economyTruck.size(); ++j) {
        // Tile j always stands for economyTruck[j], so the tiles keep the catalogue order. When no
        // tile can be had, the loop ends and the trucks after it go unshown.
        TruckSelectionButton* item =
            ItemList::At(trucksSelectionButtonList, j, truckSelectionButton, truckContentParent);
        if (!item) return;
        item->Set(ItemIdOf(*economyTruck[j]));
        item->gameObject().SetActive(true);
    }
}

// Only a listed truck can be chosen: another id would leave the choice without a price to read.
void TrucksSelectionPanel::OnTruckSelected(const std::string& itemId) {
    const auto chosen = std::find_if(economyTruck.begin(), economyTruck.end(),
                                     [&](const auto& entry) { return entry && ItemIdOf(*entry) == itemId; });
    if (chosen == economyTruck.end()) return;
    // The listener of the previous choice goes before the new truck is examined. Otherwise two
    // real money picks in a row would ask for the purchase twice, and a free pick after a paid one
    // would still ask for it.
    if (confirmButton && _buyListening) confirmButton->onClick.RemoveListener({this, &TrucksSelectionPanel::BuyTruck});
    _buyListening = false;
    // Clears the mark on all tiles, including the one just clicked; TruckSelectionButton::Pick
    // sets its own mark once this handler has returned.
    for (const auto& item : trucksSelectionButtonList)
        if (item) item->SetSelected(false);
    // The button becomes usable here, once a listed truck is known; the filter over it goes at the
    // same time.
    if (confirmButton) confirmButton->setInteractable(true);
    if (confirmButtonFilter) confirmButtonFilter->gameObject().SetActive(false);
    SelectionLook::LoopShine(confirmButtonEffect.get());
    truckItem = *chosen;
    // A truck priced in CM is shown as free whatever its amount, and it returns before the
    // purchase listener could be attached.
    if (CodeOf(*truckItem) == M::CurrencyCode::CM) {
        if (truckPriceText) truckPriceText->setText(kFreePriceText);
        return;
    }
    if (truckItem->SalePrice)
        UIManager::SetCurrencyText(truckItem->PurchaseItemId.value_or(""), *truckItem->SalePrice, truckPriceText.get());
    // Only the platform store answers a purchase, and it sells for real money only; a truck priced in the
    // game's own currencies would leave the purchase unanswered.
    if (confirmButton && CodeOf(*truckItem) == M::CurrencyCode::RM) {
        confirmButton->onClick.AddListener({this, &TrucksSelectionPanel::BuyTruck});
        _buyListening = true;
    }
}

void TrucksSelectionPanel::Confirm() {
    Events::UIInitialize::ShowCreateProfileSelectionBasePanel.Call();
    // A profile that is missing and one without a favourite truck are treated alike: the player is
    // pointed back to the truck button. With a favourite set, the tutorial moves on to the company
    // logo.
    const auto* general = PlayFabManager::Instance ? PlayFabManager::Instance->pfProfile.profileGeneral.get() : nullptr;
    if (!general || !general->FavoriteTuckId || general->FavoriteTuckId->empty()) {
        Events::UITutorial::StartCreateProfileSelectTruckButtonAnimation.Call();
        return;
    }
    Events::UITutorial::CloseTutorialSelectTruckConfirmPanel.Call();
    Events::UITutorial::StartCreateProfileSelectCompanyLogoButtonAnimation.Call();
}

// Reads truckItem at the moment of the click, so it asks for the truck chosen last. Without a
// choice or a price nothing is sent.
void TrucksSelectionPanel::BuyTruck() {
    if (!truckItem || !truckItem->SalePrice) return;
    Events::UIMenu::InitSceneTruckPurchase.Call(truckItem->PurchaseItemId.value_or(""), *truckItem->SalePrice);
}

}  // namespace Jov
