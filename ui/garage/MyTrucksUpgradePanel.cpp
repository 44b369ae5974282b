/*
 * Draws the selected truck's six upgrade levels with their next prices, and turns a press into the
 * matching upgrade event. A single table of member pointers, `Rows`, drives both the drawing and
 * the purchase check, so the two treat every row alike. The opening event binds the row buttons,
 * draws the rows, then lets `CheckProPack` decide what the fuel-tank button does. A press changes
 * no level here: `Upgrade` only raises an event, and the new level appears when
 * `OnTruckUpgradeInventoryChanged` redraws from the cache.
 */
#include "ui/garage/MyTrucksUpgradePanel.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/PriceCheck.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileGeneral.h"
#include "presentation/CameraManager.h"
#include "presentation/JovCameraType.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/MyTrucksPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;
using Panel = MyTrucksUpgradePanel;

// Must equal the text `MyTrucksPanel::UpgradeButton` writes into the menu's panel fields, or the
// back button stops responding after an opening from the garage.
constexpr const char* kUpgrade = "upgrade";

PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

// Any entry in the pro-pack list counts as ownership; without a backend client the player is
// treated as not owning one.
bool OwnsProPack() { return Backend() && !Backend()->pfInventory.inventoryProPackList.empty(); }

const M::TruckUpgradeRule* Rule() { return Backend() ? Backend()->pfContent.truckUpgradeRule.get() : nullptr; }

}  // namespace

ENGINE_COPYABLE_DEFINE(MyTrucksUpgradePanel, JovPanel, backButton, engineUpButton, engineLevelValueText, enginePriceText,
                       enginePriceImage, engineUpgradeText, engineMaxText, engineLevelBar, turboUpButton,
                       turboLevelValueText, turboPriceText, turboPriceImage, turboUpgradeText, turboMaxText,
                       turboLevelBar, tireUpButton, tireLevelValueText, tirePriceText, tirePriceImage, tireUpgradeText,
                       tireMaxText, tireLevelBar, suspensionUpButton, suspensionLevelValueText, suspensionPriceText,
                       suspensionPriceImage, suspensionUpgradeText, suspensionMaxText, suspensionLevelBar,
                       gearboxUpButton, gearboxLevelValueText, gearboxPriceText, gearboxPriceImage, gearboxUpgradeText,
                       gearboxMaxText, gearboxLevelBar, fuelTankUpButton, fuelTankLevelValueText, fuelTankPriceText,
                       fuelTankPriceImage, fuelTankUpgradeText, fuelTankMaxText, fuelTankLevelBar, infoButton,
                       infoPanel, nitroButton, proVersionOnly);

const std::vector<Panel::Row>& Panel::Rows() {
    using D = M::InventoryTruckData;
    using R = M::TruckUpgradeRule;
// Builds a row by pasting names together: `engine` with `Engine` gives `engineUpButton`,
// `MaxUpgradeEngine` and `UpgradeEngineList`, so new members must follow that spelling. The values
// fill `Row` by position. Several neighbours share a type, such as the upgrade and maximum texts,
// so swapping them would still compile and draw the wrong part.
#define JOV_UPGRADE_ROW(name, prefix, levelField, kind, event)                                                     \
    Row {                                                                                                           \
        name, &D::levelField, &R::MaxUpgrade##kind, &R::Upgrade##kind##List, &Menu::event, &Panel::prefix##UpButton, \
            &Panel::prefix##LevelValueText, &Panel::prefix##PriceText, &Panel::prefix##PriceImage,                  \
            &Panel::prefix##UpgradeText, &Panel::prefix##MaxText, &Panel::prefix##LevelBar                           \
    }
    // The position of a row is also its identity: `UpgradeEngine` to `UpgradeFuelTank` index this
    // table with 0 to 5. Gearbox is 3 and suspension 4, the reverse of their order in the class's
    // fields.
    static const std::vector<Row> rows = {
        JOV_UPGRADE_ROW("engine", engine, EngineLevel, Engine, MyTrucksEngineUpgrade),
        JOV_UPGRADE_ROW("turbo", turbo, TurboLevel, Turbo, MyTrucksTurboUpgrade),
        JOV_UPGRADE_ROW("tire", tire, TireLevel, Tire, MyTrucksTireUpgrade),
        JOV_UPGRADE_ROW("gearbox", gearbox, GearboxLevel, Gearbox, MyTrucksGearboxUpgrade),
        JOV_UPGRADE_ROW("suspension", suspension, SuspensionLevel, Suspension, MyTrucksSuspensionUpgrade),
        // The fuel tank is the nitro level.
        JOV_UPGRADE_ROW("fueltank", fuelTank, NitroLevel, Nitro, MyTrucksFuelTankUpgrade),
    };
#undef JOV_UPGRADE_ROW
    return rows;
}

// The upgrade buttons are not bound here but by the opening event, so after being disabled and
// enabled again the rows stay unbound until that event comes.
void Panel::OnEnabled() {
    _hooks.Add(Menu::ShowMyTrucksUpgradePanel, {this, &Panel::ShowMyTrucksUpgradePanel});
    _hooks.Add(Events::PlayFab::OnTruckUpgradeInventoryChanged, {this, &Panel::OnTruckUpgradeInventoryChanged});
    _controls.Click(backButton, {this, &Panel::BackButtonClick});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &Panel::BackButtonClick});
}

void Panel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _rowButtons.RemoveAll();
    _fuelTankButton.RemoveAll();
    _backKey.RemoveAll();
}

const M::InventoryTruck* Panel::SelectedOwnedTruck() {
    const PlayFabManager* backend = Backend();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    // A missing selected id must end the search here, since it would compare equal to a truck that
    // has no instance id either.
    if (!general || !general->SelectedTruckInstanceId) return nullptr;
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemInstanceId == general->SelectedTruckInstanceId) return truck.get();
    return nullptr;
}

// An entry without a currency is passed over like a missing one, which is why callers use
// `jovCurrency` without testing it. If a level is listed twice, the first usable entry wins.
const M::UpgradePrice* Panel::PriceOfLevel(const M::List<M::Shared<M::UpgradePrice>>& prices, int level) {
    if (!prices) return nullptr;
    for (const auto& price : *prices)
        if (price && price->Level == level && price->jovCurrency) return price.get();
    return nullptr;
}

void Panel::ShowMyTrucksUpgradePanel() {
    // Clears the previous opening's bindings, so that one press never raises an upgrade event
    // twice. The fuel-tank button is left out because `CheckProPack` binds it.
    _rowButtons.RemoveAll();
    _rowButtons.Click(engineUpButton, {this, &Panel::UpgradeEngine});
    _rowButtons.Click(turboUpButton, {this, &Panel::UpgradeTurbo});
    _rowButtons.Click(tireUpButton, {this, &Panel::UpgradeTire});
    _rowButtons.Click(gearboxUpButton, {this, &Panel::UpgradeGearbox});
    _rowButtons.Click(suspensionUpButton, {this, &Panel::UpgradeSuspension});
    SetMyTrucksUpgradePanel();
    if (const M::InventoryTruck* truck = SelectedOwnedTruck()) Menu::ShowTruckSpecPanel.Call(truck->ItemId.value_or(""));
    CheckProPack();
}

// Darkening first lets the bar also go down, for instance when another truck is selected. Level 3
// ends with segments 0 to 2 lit; a level above the bar's size lights the whole bar, and 0 lights
// none.
void Panel::ChangeBarStatus(int level, const std::vector<engine::Ref<engine::Image>>& bar) {
    for (int segment = 0; segment < kBarSegments && segment < static_cast<int>(bar.size()); ++segment)
        screen_parts::SetActive(bar[static_cast<std::size_t>(segment)], false);
    for (int segment = 0; segment < level && segment < static_cast<int>(bar.size()); ++segment)
        screen_parts::SetActive(bar[static_cast<std::size_t>(segment)], true);
}

void Panel::SetMyTrucksUpgradePanel() {
    const M::InventoryTruck* truck = SelectedOwnedTruck();
    if (!truck || !truck->inventoryTruckData) return;
    const M::InventoryTruckData& data = *truck->inventoryTruckData;
    // Levels get their own pass because they need only the truck; without an upgrade rule they are
    // still drawn, while prices and buttons keep their last state.
    for (const Row& row : Rows()) {
        if (const auto& text = this->*row.levelValueText) text->setText(std::to_string(data.*row.level));
        ChangeBarStatus(data.*row.level, this->*row.levelBar);
    }
    const M::TruckUpgradeRule* rule = Rule();
    if (!rule) return;
    for (const Row& row : Rows()) {
        const int level = data.*row.level;
        const bool belowMaximum = level < rule->*row.maximum;
        // Prices are listed under the level they lead to. At level 2 with a maximum of 5 the entry
        // for level 3 is sought; at level 5 none is, and the maximum label shows. Below the
        // maximum but without an entry, neither price nor maximum label appears.
        const M::UpgradePrice* next = belowMaximum ? PriceOfLevel(rule->*row.prices, level + 1) : nullptr;
        // A level with no price is not offered: there is nothing the press could buy.
        if (const auto& button = this->*row.upButton) button->setInteractable(next != nullptr);
        if (next) {
            // The conversion to float touches only the drawn text; `Upgrade` hands the entry's own
            // currency to the balance check.
            if (const auto& text = this->*row.priceText)
                text->setText(NumberFloatManager::NumberFix(static_cast<float>(next->jovCurrency->Amount)));
            if (UIManager::Instance && this->*row.priceImage)
                UIManager::Instance->SetCurrencySpriteAsync(next->jovCurrency->CurrencyCode, (this->*row.priceImage).get());
        }
        screen_parts::SetActive(this->*row.priceImage, next != nullptr);
        screen_parts::SetActive(this->*row.priceText, next != nullptr);
        screen_parts::SetActive(this->*row.upgradeText, next != nullptr);
        screen_parts::SetActive(this->*row.maxText, !belowMaximum);
    }
}

void Panel::CheckProPack() {
    // The old binding goes first, otherwise a player who has since bought the pack would get both
    // the offer and the upgrade from one press.
    _fuelTankButton.RemoveAll();
    const bool owned = OwnsProPack();
    screen_parts::SetActive(proVersionOnly, !owned);
    _fuelTankButton.Click(fuelTankUpButton, owned ? engine::Delegate<>{this, &Panel::UpgradeFuelTank}
                                                  : engine::Delegate<>{this, &Panel::OpenProPackOffer});
}

void Panel::OpenProPackOffer() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu) screen_parts::SetActive(menu->proPackPanel, true);
    Events::UICommon::ShowProPackPanel.Call();
    // `firstLockedPanel` is left as it was, so when it holds "upgrade" `BackButtonClick` still
    // accepts a press after the offer has taken over `lastPanel`.
    if (menu) menu->lastPanel = "propack";
}

// Reads truck, rule and price again instead of relying on what was drawn, as the caches may have
// changed since. A maximum level or a missing price ends silently; only a short balance raises the
// error event.
void Panel::Upgrade(const Row& row) {
    const M::InventoryTruck* truck = SelectedOwnedTruck();
    const M::TruckUpgradeRule* rule = Rule();
    if (!truck || !truck->inventoryTruckData || !rule) return;
    const int level = (*truck->inventoryTruckData).*row.level;
    if (level >= rule->*row.maximum) return;
    const M::UpgradePrice* next = PriceOfLevel(rule->*row.prices, level + 1);
    if (!next) return;
    if (PriceCheck::ShortOfPlayer(*next->jovCurrency) != PriceCheck::Short::Nothing) {
        Menu::ShowErrorMyTrucksUpgrade.Call();
        return;
    }
    row.upgradeEvent->Call();
}

void Panel::UpgradeEngine() { Upgrade(Rows()[0]); }
void Panel::UpgradeTurbo() { Upgrade(Rows()[1]); }
void Panel::UpgradeTire() { Upgrade(Rows()[2]); }
void Panel::UpgradeGearbox() { Upgrade(Rows()[3]); }
void Panel::UpgradeSuspension() { Upgrade(Rows()[4]); }
void Panel::UpgradeFuelTank() { Upgrade(Rows()[5]); }

void Panel::OnTruckUpgradeInventoryChanged() {
    // Redrawn before the checks below, so the rows are refreshed even when there is no game
    // manager.
    SetMyTrucksUpgradePanel();
    GameManager* game = GameManager::Instance.get();
    const M::InventoryTruck* truck = SelectedOwnedTruck();
    if (!game || !truck) return;
    // Nothing is handed from one of these three calls to the next here, so what they share passes
    // through the game manager and their order matters: fetch for this truck, apply to the
    // controller, then refresh the bars.
    game->GetPerformanceValues(truck->ItemInstanceId.value_or(""));
    game->SetPerformanceValues(game->rccController.get());
    game->UpdatePerformanceBars();
}

void Panel::BackButtonClick() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || (menu->lastPanel != kUpgrade && menu->firstLockedPanel != kUpgrade)) return;
    PanelActivator::DeActivePanel(canvasGroup);
    // Does nothing when the garage is not open, so the result can be ignored. The fade below
    // brings the main menu in either way.
    MyTrucksPanel::CloseCompanyGarage();
    PanelActivator::ActivePanelWithFade(menu->MainMenuPanel, kMainMenuFadeSeconds, 0);
    if (CameraManager* cameras = CameraManager::Instance.get()) {
        // The type is set before the activation, which is given only this object's name and not
        // the camera wanted.
        cameras->currentCameraPool->jovCameraType = JovCameraType::CinematicMenu;
        cameras->ActivateCurrentCameraProperties(gameObject().name());
    }
    if (const TopBarWithProfilePanel* bar = menu->topBarWithProfile.get(); bar && bar->profileButton)
        bar->profileButton->gameObject().SetActive(true);
    // With neither field left at "upgrade", a further back press is ignored by this screen. Both
    // are written after the main-menu event, so they override anything its listeners put there.
    menu->lastPanel = "mainMenu";
    menu->firstLockedPanel.clear();
}

}  // namespace Jov
