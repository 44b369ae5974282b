#include "ui/menu/FastTravelSelectTruckPanel.h"

#include <algorithm>
#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/FastTravelSelectTruckButton.h"
#include "ui/menu/FreeDriveMission.h"
#include "ui/menu/GameTypeSelectionPanel.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/TrucksSelectionPanel.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FastTravelSelectTruckPanel, JovPanel, closeButton, confirmButton, confirmButtonFilter,
                       fastTravelSelectTruckButton, fastTravelSelectTruckButtonContentParent,
                       fastTravelSelectTruckButtonList);

namespace {

// Whether the catalogue entry of an owned truck (the first one whose first item has its id) lets it drive in
// `region`. A truck the catalogue does not know is not offered.
bool AllowedIn(const PlayFabManager& backend, const M::InventoryTruck& owned, M::RegionType region) {
    const std::string itemId = owned.ItemId.value_or("");
    const auto& catalogue = backend.pfEconomy.truckList;
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& candidate) {
        return candidate && candidate->EconomyItemList && !candidate->EconomyItemList->empty() &&
               TrucksSelectionPanel::ItemIdOf(*candidate) == itemId;
    });
    if (entry == catalogue.end()) return false;
    const auto truck = M::AsEconomyKind<M::EconomyTruck>((*entry)->EconomyItemList->front());
    if (!truck || !truck->economyTruckData || !truck->economyTruckData->RegionTypeList) return false;
    const auto& regions = *truck->economyTruckData->RegionTypeList;
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

}  // namespace

void FastTravelSelectTruckPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowFastTravelSelectTruckPanel,
               {this, &FastTravelSelectTruckPanel::OnShowFastTravelSelectTruckPanel});
    _hooks.Add(Events::UIMenu::SelectFastTravelTruck, {this, &FastTravelSelectTruckPanel::OnSelectFastTravelTruck});
    _controls.Click(closeButton, {this, &FastTravelSelectTruckPanel::OnClose});
}

void FastTravelSelectTruckPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void FastTravelSelectTruckPanel::CloseButtons() {
    for (const auto& item : fastTravelSelectTruckButtonList)
        if (item) item->SetSelected(false);
}

void FastTravelSelectTruckPanel::CloseConfirm() {
    if (confirmButtonFilter) confirmButtonFilter->gameObject().SetActive(true);
    if (confirmButton) confirmButton->setInteractable(false);
}

// Only trucks allowed at the destination are listed. When the player owns none, the old list must not stay
// on screen: a truck picked from it could make a trip its region does not allow. A new list starts unmarked,
// as its confirm button starts closed.
void FastTravelSelectTruckPanel::OnShowFastTravelSelectTruckPanel(RegionType region, CityType city) {
    CloseConfirm();
    std::vector<std::shared_ptr<M::InventoryTruck>> allowed;
    if (const PlayFabManager* backend = PlayFabManager::Instance.get())
        for (const auto& owned : backend->pfInventory.truckList)
            if (owned && AllowedIn(*backend, *owned, region)) allowed.push_back(owned);
    ItemList::HideAll(fastTravelSelectTruckButtonList);
    CloseButtons();
    for (std::size_t j = 0; j < allowed.size(); ++j) {
        FastTravelSelectTruckButton* item = ItemList::At(fastTravelSelectTruckButtonList, j,
                                                         fastTravelSelectTruckButton,
                                                         fastTravelSelectTruckButtonContentParent);
        if (!item) break;
        item->Set(*allowed[j]);
        item->gameObject().SetActive(true);
    }
    _tripCity = city;
    if (!confirmButton) return;
    confirmButton->onClick.RemoveAllListeners();
    if (!allowed.empty()) confirmButton->onClick.AddListener({this, &FastTravelSelectTruckPanel::Trip});
}

void FastTravelSelectTruckPanel::OnSelectFastTravelTruck(const std::string&) {
    if (confirmButtonFilter) confirmButtonFilter->gameObject().SetActive(false);
    if (confirmButton) confirmButton->setInteractable(true);
    CloseButtons();
}

void FastTravelSelectTruckPanel::OnClose() { PanelActivator::DeActivePanelWithFade(canvasGroup, kCloseFadeSeconds, 0); }

// From the menu the game-type screen starts the trip, saving the drive's kind first; elsewhere the drive is
// chosen here.
void FastTravelSelectTruckPanel::Trip() {
    const bool inMenu =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
    if (inMenu) {
        if (GameTypeSelectionPanel::Instance) GameTypeSelectionPanel::Instance->FastTravelFreeDrive(_tripCity);
        return;
    }
    M::MissionData drive = FreeDriveMission(_tripCity);
    Events::UIMenu::SelectFreeDrive.Call(drive);
    Events::UIGamePlay::BuyUseFastTravel.Call(_tripCity);
}

}  // namespace Jov
