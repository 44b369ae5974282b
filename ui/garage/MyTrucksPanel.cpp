/*
 * Turns an index into the player's owned trucks into menu events that say which truck to show and
 * which to select. Opening searches the cached list for the selected truck and raises the show
 * event. An arrow press blocks that arrow briefly, moves the index in `Step`, raises the same
 * event, then lets `SetButtonStates` select the truck and redraw the labels. Both paths end in
 * `CheckLeftRightButton`, which derives the arrows from the shared index. Leaving goes through the
 * static `CloseCompanyGarage`, which the upgrade screen calls too.
 */
#include "ui/garage/MyTrucksPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/sky/Sky.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/garage/ShowroomPurchase.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;

// An empty text stands for no backend client, no loaded profile and no selected truck alike;
// `SetMyTrucksPanel` tests for it before comparing ids.
std::string SelectedTruckId() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    return general ? general->SelectedTruckInstanceId.value_or("") : "";
}

std::string InstanceIdOf(const M::Shared<M::InventoryTruck>& truck) {
    return truck ? truck->ItemInstanceId.value_or("") : "";
}

// Changes only interactability and opacity, while `ClickBlock` switches the whole object. The two
// stay independent, so an arrow coming back from its block at the end of the list is still dimmed
// and dead.
void SetArrow(const engine::Ref<engine::Button>& arrow, bool enabled) {
    if (!arrow) return;
    arrow->setInteractable(enabled);
    if (auto* group = arrow->gameObject().Get<engine::PanelGroup>())
        group->setOpacity(enabled ? MyTrucksPanel::kEnabledOpacity : MyTrucksPanel::kDisabledOpacity);
}

// Hides the group only. `companyRootPanel` stays on, so `CloseCompanyGarage` still finds the
// garage open when the next screen goes back.
void HideCompanyPanel() {
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) PanelActivator::DeActivePanel(menu->CompanyPanel);
}

}  // namespace

ENGINE_COPYABLE_DEFINE(MyTrucksPanel, JovPanel, leftTruckButton, rightTruckButton, myTrucksUpgradeButton,
                       myTrucksCustomizeButton, truckTypeText, selectButton, backButton, currentTruckParent, towButton,
                       currentTruckLocationText, truckRegionSelectionParent, changeLocationButton,
                       continueMissionPopUpPanel, towTravelMenuPopUpPanel, currentInventoryTruckIndex, unusableRegion);

const MyTrucksPanel::TruckList& MyTrucksPanel::InventoryTruckList() {
    static const TruckList none;
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfInventory.truckList : none;
}

void MyTrucksPanel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksPanel, {this, &MyTrucksPanel::ShowMyTrucksPanel});
    // This panel also listens to the event that `CloseCompanyGarage` raises, which resets the
    // index on the way out.
    _hooks.Add(Menu::ShowMainMenuPanel, {this, &MyTrucksPanel::ShowMainMenuPanel});
    _hooks.Add(Events::PlayFab::OnMissionReset, {this, &MyTrucksPanel::OnMissionReset});
    _controls.Click(leftTruckButton, {this, &MyTrucksPanel::LeftTruckButton});
    _controls.Click(rightTruckButton, {this, &MyTrucksPanel::RightTruckButton});
    _controls.Click(myTrucksUpgradeButton, {this, &MyTrucksPanel::UpgradeButton});
    _controls.Click(myTrucksCustomizeButton, {this, &MyTrucksPanel::CustomizeButton});
}

void MyTrucksPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _changeLocation.RemoveAll();
}

// The company group is the carousel's screen: the opening shows it, so the way out is there even for a player
// with no truck to show.
void MyTrucksPanel::ShowMyTrucksPanel() {
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) PanelActivator::ActivePanel(menu->CompanyPanel);
    // An arrow switched off by a press just before the garage was left lost the routine that would have
    // switched it on again.
    screen_parts::SetActive(leftTruckButton, true);
    screen_parts::SetActive(rightTruckButton, true);
    // The way out is bound from the opening on, not only from the first step.
    BindChangeLocation();
    SetMyTrucksPanel();
}

void MyTrucksPanel::SetMyTrucksPanel() {
    const TruckList& trucks = InventoryTruckList();
    if (trucks.empty()) {
        Menu::ShowErrorMyTruckCount.Call();
        CheckLeftRightButton();
        return;
    }
    const std::string selected = SelectedTruckId();
    currentInventoryTruckIndex = -1;
    // The empty check matters because a truck without an instance id also yields an empty text and
    // would match a missing selection. With no match the index stays -1: left is off, and the
    // first right press lands on 0.
    for (std::size_t i = 0; i < trucks.size(); ++i)
        if (!selected.empty() && InstanceIdOf(trucks[i]) == selected) currentInventoryTruckIndex = static_cast<int>(i);
    Menu::ShowMyTrucksTruck.Call(selected.empty() ? InstanceIdOf(trucks.front()) : selected);
    CheckLeftRightButton();
}

void MyTrucksPanel::CheckLeftRightButton() {
    // Converted to int before the subtraction: with no trucks, `count - 1` must be -1, not a huge
    // unsigned number. With three trucks, index 0 leaves only right on, 1 both, and 2 only left.
    const int count = static_cast<int>(InventoryTruckList().size());
    SetArrow(rightTruckButton, currentInventoryTruckIndex < count - 1);
    SetArrow(leftTruckButton, currentInventoryTruckIndex > 0);
}

void MyTrucksPanel::LeftTruckButton() {
    ClickBlock(leftTruckButton, kClickBlockSeconds);
    Step(-1);
}

void MyTrucksPanel::RightTruckButton() {
    ClickBlock(rightTruckButton, kClickBlockSeconds);
    Step(1);
}

void MyTrucksPanel::Step(int by) {
    const TruckList& trucks = InventoryTruckList();
    const int count = static_cast<int>(trucks.size());
    if (count == 0) return;
    // Keeps the index inside the list even if the list has shrunk since the last step: index 5
    // with 3 trucks and a step of 1 gives (5 + 3 + 1) % 3 = 0. From -1 a right step gives (-1 + 3
    // + 1) % 3 = 0. The arrows' own limits normally keep the wrap from showing.
    currentInventoryTruckIndex = ((currentInventoryTruckIndex + count + by) % count + count) % count;
    Menu::ShowMyTrucksTruck.Call(InstanceIdOf(trucks[static_cast<std::size_t>(currentInventoryTruckIndex)]));
    SetButtonStates();
}

void MyTrucksPanel::ClickBlock(const engine::Ref<engine::Button>& button, float delay) {
    if (!button) return;
    button->gameObject().SetActive(false);
    StartRoutine(ClickBlockCo(button, delay));
}

// Takes the reference by value, so the coroutine holds its own copy across the wait. It is tested
// again afterwards because the button may have gone in the meantime.
engine::Routine MyTrucksPanel::ClickBlockCo(engine::Ref<engine::Button> button, float delay) {
    co_await engine::Wait::GameSeconds(delay);
    if (button) button->gameObject().SetActive(true);
}

// Runs at the opening and again at every step, so the old binding is dropped first; otherwise one
// press would leave the garage several times over. Its separate hook set lets it be cleared
// without losing the arrows.
void MyTrucksPanel::BindChangeLocation() {
    _changeLocation.RemoveAll();
    _changeLocation.Click(changeLocationButton, {this, &MyTrucksPanel::LeaveCompanyGarage});
}

void MyTrucksPanel::LeaveCompanyGarage() { CloseCompanyGarage(); }

bool MyTrucksPanel::CloseCompanyGarage() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // The root's active flag tells whether the garage is open. It is switched off at the end, so a
    // second call returns false and does nothing.
    if (!menu || !menu->companyRootPanel || !menu->companyRootPanel->activeSelf()) return false;
    HideCompanyPanel();
    if (MenuManager* manager = MenuManager::Instance.get(); manager && manager->companyShowroomObj)
        engine::World::Destroy(manager->companyShowroomObj.get());
    if (EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get(); environment && environment->todSkyGame)
        environment->todSkyGame->gameObject().SetActive(true);
    // The main menu comes back with its own show, which also brings the menu truck back to its spot.
    Menu::ShowMainMenuPanel.Call();
    menu->companyRootPanel->SetActive(false);
    return true;
}

void MyTrucksPanel::SetButtonStates() {
    const TruckList& trucks = InventoryTruckList();
    // Rejects the -1 of an unfound selection as well as an index past the end of a shorter list.
    if (currentInventoryTruckIndex < 0 || currentInventoryTruckIndex >= static_cast<int>(trucks.size())) return;
    const M::Shared<M::InventoryTruck>& truck = trucks[static_cast<std::size_t>(currentInventoryTruckIndex)];
    const std::string id = InstanceIdOf(truck);
    BindChangeLocation();

    std::string regions;
    // The catalogue is looked up by item id, whereas selection and events use the instance id.
    // Without catalogue data the region text becomes empty; otherwise the names are joined by
    // commas without spaces.
    const M::EconomyTruck* catalogue = ShowroomPurchase::CatalogueTruckItem(truck ? truck->ItemId.value_or("") : "");
    if (catalogue && catalogue->economyTruckData && catalogue->economyTruckData->RegionTypeList)
        for (M::RegionType region : *catalogue->economyTruckData->RegionTypeList)
            regions += (regions.empty() ? "" : ",") + std::string(M::ModelEnum::Name(region));
    if (truckTypeText) truckTypeText->setText(regions);

    unusableRegion = false;
    screen_parts::SetActive(backButton, true);
    Menu::SelectMyTrucksTruck.Call(id);
    screen_parts::SetActive(currentTruckParent, false);
    screen_parts::SetActive(truckRegionSelectionParent, false);
    // The selected id is read again after the event, so the current-truck marker appears only if
    // the cached profile already names this truck by now.
    if (id == SelectedTruckId()) {
        screen_parts::SetActive(currentTruckParent, true);
    } else {
        screen_parts::SetActive(backButton, true);
        Menu::SelectMyTrucksTruck.Call(id);
    }
    CheckLeftRightButton();
}

// The screens the carousel leads to return to the main menu with their own back: they own the back key as
// when the main menu opens them.
void MyTrucksPanel::UpgradeButton() {
    HideCompanyPanel();
    // `MyTrucksUpgradePanel::BackButtonClick` ignores a press unless one of these two fields holds
    // exactly this text.
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get()) menu->lastPanel = menu->firstLockedPanel = "upgrade";
    Menu::ShowMyTrucksUpgradePanel.Call();
}

void MyTrucksPanel::CustomizeButton() {
    HideCompanyPanel();
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu) {
        menu->lastPanel = menu->firstLockedPanel = "customize";
        // Nothing else brings the hub's screen in: the main menu's button fades it in itself.
        PanelActivator::ActivePanelWithFade(menu->MyTrucksCustomizePanel, kHubFadeSeconds, 0);
    }
    Menu::ShowMyTrucksCustomizePanel.Call();
}

// An opening with trucks computes the index afresh; with an empty list the 0 remains and keeps
// both arrows off.
void MyTrucksPanel::ShowMainMenuPanel() { currentInventoryTruckIndex = 0; }

}  // namespace Jov
