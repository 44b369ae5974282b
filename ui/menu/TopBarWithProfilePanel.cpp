/*
 * Fills the menu's top bar from the backend client's cached data and turns its buttons into page
 * changes. Menu and PlayFab events arrive through `_hooks`; many lead to `UpdateTopBar`, which
 * rewrites the contents and binds the buttons. The opacity of `canvasG` doubles as the shown
 * state: `DisableBar` sets it to 0, and `EnableBar` acts only when it finds 0. Mail and settings
 * clicks raise events that this bar also listens to, so such a click hides the bar through
 * `OnCoveringScreen`.
 */
#include "ui/menu/TopBarWithProfilePanel.h"

#include <algorithm>
#include <limits>

#include "backend/PF_Profile_Helper.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "liveops/AnalyticController.h"
#include "models/content/ExperienceRule.h"
#include "models/economy/CurrencyCode.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using screen_parts::SetActive;
using screen_parts::SetText;

namespace M = MAVO3::Server::Domain::Models;

namespace {

PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

// Without a backend or loaded statistics the experience counts as 0, so callers need no check of
// their own.
int TotalExperience() {
    const PlayFabManager* backend = Backend();
    return backend && backend->pfProfile.profileStatistics ? backend->pfProfile.profileStatistics->Experience : 0;
}

void SendButtonClick(const char* name) {
    if (AnalyticController::Instance) AnalyticController::Instance->SendEventButtonClick(name);
}

// Values outside the int range stop at its ends: 3,000,000,000 becomes 2,147,483,647. The clamp's
// type is spelled out because the value is 64-bit and the limits are int, so it could not be
// deduced.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The screens that cover the menu take its main buttons away.
void HideMainParent() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->mainParent) menu->mainParent->SetActive(false);
}

// The top bar's buttons leave the locked-truck overlay behind them.
void HideCarLocked(UIManagerMenu* menu) {
    if (menu && menu->carLockedParent) menu->carLockedParent->SetActive(false);
}

// The mail and settings buttons open their page over the shop: the shop's page goes.
void LeaveShopFor(const char* page, UIManagerMenu* menu) {
    MainMenuPanel* mainMenu = MainMenuPanel::Instance.get();
    if (!mainMenu) return;
    // The old page name must be tested before the next line overwrites it, or the shop's page
    // would stay active under the new one.
    if (mainMenu->currentPanel == "shop" && menu && menu->shopPanelNew) menu->shopPanelNew->SetActive(false);
    mainMenu->currentPanel = page;
}

}  // namespace

void TopBarWithProfilePanel::OnCreated() {
    JovPanel::OnCreated();
    // A later bar leaves `Instance` alone while it still refers to an earlier one.
    if (!Instance) Instance = this;
}

// Works without a bar, as it is static and takes the total as its argument. When no rule is
// loaded, the walk runs on a default-constructed one. `none` is declared before the reference so
// that it outlives it, and neither choice copies a rule.
TopBarWithProfilePanel::LevelData TopBarWithProfilePanel::ExpLevelCalculate(int totalExperience) {
    const PlayFabManager* backend = Backend();
    const M::ExperienceRule none;
    const M::ExperienceRule& rule = backend && backend->pfContent.experienceRule ? *backend->pfContent.experienceRule : none;
    const platform::backend::LevelProgress progress = PF_Profile_Helper::ExpLevelProgress(totalExperience, rule);
    // The progress is narrowed to int field by field, in the order in which `LevelData` declares
    // its members.
    return {ClampToInt(progress.level), ClampToInt(progress.currentExp), ClampToInt(progress.maxExp)};
}

// Safe to repeat, since each step overwrites what the last refresh left. Without a backend the
// name and picture keep their former look, while experience and balances are shown as 0.
void TopBarWithProfilePanel::UpdateTopBar() {
    PlayFabManager* backend = Backend();
    if (backend) {
        // The name is the player's own choice: it shows as written and cannot dress the bar in markup.
        if (displayNameText) displayNameText->setText(engine::RichText::EscapeMarkup(backend->pfAuthentication.DisplayName));
        const auto& general = backend->pfProfile.profileGeneral;
        // The profile names the driver by the instance id of an owned item, but the sprite is
        // looked up by `ItemId`, so the inventory is searched for the link between them. The first
        // match ends the search; with no match the former picture stays.
        if (general && driverPictureImage && UIManager::Instance)
            for (const auto& character : backend->pfInventory.characterList)
                if (character && character->ItemInstanceId == general->CharacterId) {
                    UIManager::Instance->SetImageSpriteAsync(character->ItemId.value_or(""), driverPictureImage.get());
                    break;
                }
    }
    const int experience = TotalExperience();
    // With `currentExp` 30 and `maxExp` 120 the bar is filled to 0.25. Both numbers become floats
    // before the division, because 30 / 120 in integers would give 0.
    const LevelData level = ExpLevelCalculate(experience);
    SetText(profileLevelText, std::to_string(level.level));
    // A level that costs nothing has no progress to show.
    if (profileLevelBar)
        profileLevelBar->setFill(level.maxExp > 0 ? static_cast<float>(level.currentExp) / static_cast<float>(level.maxExp) : 0.f);
    SetText(profileTotalExpText, NumberFloatManager::NumberWithComma(experience) + " XP");
    SetVirtualCurrency();
    SetRedDots();
    BindButtons();
}

void TopBarWithProfilePanel::SetVirtualCurrency() {
    // The icons need the UI manager, but the amounts below do not, so they are written even when
    // it is absent.
    if (UIManager::Instance) {
        if (cashImage) UIManager::Instance->SetCurrencySpriteAsync(M::CurrencyCode::CM, cashImage.get());
        if (diamondImage) UIManager::Instance->SetCurrencySpriteAsync(M::CurrencyCode::DM, diamondImage.get());
    }
    const PlayFabManager* backend = Backend();
    // The `nullptr` branch makes the conditional yield a temporary, and binding it to a const
    // reference keeps it alive to the end of the method. The balances pointer may itself be null,
    // and then both amounts read 0.
    const auto& balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    SetText(cashCountText, NumberFloatManager::NumberWithComma(balances ? balances->CashCount : 0));
    SetText(diamondCountText, NumberFloatManager::NumberWithComma(balances ? balances->DiamondCount : 0));
}

// With no badge manager both dots are switched off instead of keeping their last state.
void TopBarWithProfilePanel::SetRedDots() {
    const RedDotUIManager* badges = RedDotUIManager::Instance.get();
    SetActive(profileButtonRedDot, badges && badges->GetRedDotStatus(kProfileBadgeKey));
    SetActive(mailButtonRedDot, badges && badges->GetRedDotStatus(RedDotUIManager::kTopBarMailKey));
}

void TopBarWithProfilePanel::ShowTopBar() { StartRoutine(EnableBar()); }

// Opacity alone would leave an invisible bar catching clicks, so input blocking is turned off with
// it.
void TopBarWithProfilePanel::DisableBar() {
    if (!canvasG) return;
    canvasG->setOpacity(0);
    canvasG->setBlocksInput(false);
}

// The opacity is read after the wait, so what counts is the bar's state one frame after the
// request, not at the time of the call. Input blocking is switched on before the fade starts, so
// the bar takes input while it is still coming in.
engine::Routine TopBarWithProfilePanel::EnableBar() {
    co_await engine::Wait::NextFrame();
    // Only a hidden bar comes in: a shown one, or one already fading, is left as it is.
    if (!canvasG || canvasG->opacity() != 0.f) co_return;
    canvasG->setOpacity(0);
    canvasG->setBlocksInput(true);
    GroupFade::To(canvasG, 1, kFadeSeconds).SetEase(engine::Ease::OutQuad);
}

// Every refresh binds the buttons anew, so each has its one action however often the bar is refreshed.
void TopBarWithProfilePanel::BindButtons() {
    // Clearing removes every listener on the button, including ones added elsewhere, so an outside
    // listener lasts only until the next refresh. A null action leaves the button with no
    // listener, as for the friends button.
    const auto rebind = [this](const engine::Ref<engine::Button>& button, void (TopBarWithProfilePanel::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener({this, action});
    };
    rebind(profileButton, &TopBarWithProfilePanel::OnProfileButton);
    rebind(friendsButton, nullptr);
    rebind(settingsButton, &TopBarWithProfilePanel::OnSettingsButton);
    rebind(mailButton, &TopBarWithProfilePanel::OnMailButton);
    rebind(shopButton, &TopBarWithProfilePanel::OnShopButton);
}

void TopBarWithProfilePanel::OnProfileButton() {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenProfilePanel();
}

// A menu without a shop panel ends the click before the welcome flag is touched.
void TopBarWithProfilePanel::OnShopButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && !menu->shopPanelNew) return;
    if (menu) menu->OpenShop();
    // A missing key reads as 0, so the flag is written on the first visit and later visits skip
    // the write.
    if (engine::Prefs::GetInt(kShopWelcomeKey, 0) == 0) engine::Prefs::SetInt(kShopWelcomeKey, 1);
    HideCarLocked(menu);
    // The shop is recorded as both the last panel and the last locked panel; mail and settings
    // record only the former.
    if (menu) menu->lastPanel = menu->lastLockedPanel = "shopPanel";
}

void TopBarWithProfilePanel::OnMailButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // The page is activated before its event is raised, so a page that subscribes on being
    // enabled, as this bar does, is already listening.
    if (menu && menu->mailPanel) menu->mailPanel->SetActive(true);
    SendButtonClick("topbarMail");
    Events::UIMenu::ShowMailPanel.Call();
    LeaveShopFor("mail", menu);
    if (menu) menu->lastPanel = "mailPanel";
    HideCarLocked(menu);
}

void TopBarWithProfilePanel::OnSettingsButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->settingsPanel) menu->settingsPanel->SetActive(true);
    // The settings click is counted with the profile button's, as the analytics dashboards expect.
    SendButtonClick("topbarProfile");
    Events::UIMenu::ShowSettingsPanel.Call();
    LeaveShopFor("settings", menu);
    HideCarLocked(menu);
    if (menu) menu->lastPanel = "settings";
}

// ---- events ----

void TopBarWithProfilePanel::OnEnabled() {
    // Enabling only subscribes; the texts and button listeners come from `UpdateTopBar`.
    _hooks.Add(Events::UIMenu::ShowTopBar, {this, &TopBarWithProfilePanel::ShowTopBar});
    _hooks.Add(Events::UIMenu::ShowMainMenuPanel, {this, &TopBarWithProfilePanel::OnShowMainMenuPanel});
    _hooks.Add(Events::UIMenu::ShowShowroomPanel, {this, &TopBarWithProfilePanel::OnShowShowroomPanel});
    _hooks.Add(Events::UIMenu::ShowShopPanel, {this, &TopBarWithProfilePanel::OnShowShopPanel});
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizePanel, {this, &TopBarWithProfilePanel::UpdateAndHideProfileButton});
    _hooks.Add(Events::UIMenu::ShowMyTrucksUpgradePanel, {this, &TopBarWithProfilePanel::UpdateAndHideProfileButton});
    _hooks.Add(Events::UIMenu::ShowFastTravelPanel, {this, &TopBarWithProfilePanel::HideProfileButton});
    _hooks.Add(Events::UIMenu::ShowVipPanel, {this, &TopBarWithProfilePanel::HideProfileButton});
    _hooks.Add(Events::UIMenu::ShowFreeDrivePanel, {this, &TopBarWithProfilePanel::OnShowFreeDrivePanel});
    _hooks.Add(Events::UIMenu::ShowProfilePanel, {this, &TopBarWithProfilePanel::OnCoveringScreen});
    _hooks.Add(Events::UIMenu::ShowSettingsPanel, {this, &TopBarWithProfilePanel::OnCoveringScreen});
    _hooks.Add(Events::UIMenu::ShowMailPanel, {this, &TopBarWithProfilePanel::OnCoveringScreen});
    _hooks.Add(Events::UIMenu::ShowModeSelectionPanel, {this, &TopBarWithProfilePanel::DisableBar});
    _hooks.Add(Events::PlayFab::OnShowroomInventoryChanged, {this, &TopBarWithProfilePanel::UpdateTopBar});
    _hooks.Add(Events::PlayFab::OnTruckUpgradeInventoryChanged, {this, &TopBarWithProfilePanel::UpdateTopBar});
    _hooks.Add(Events::PlayFab::OnCustomizeInventoryChanged, {this, &TopBarWithProfilePanel::UpdateTopBar});
    _hooks.Add(Events::PlayFab::OnProfileNewsRead, {this, &TopBarWithProfilePanel::UpdateTopBar});
    _hooks.Add(Events::PlayFab::OnCharacterChanged, {this, &TopBarWithProfilePanel::OnCharacterChanged});
    _hooks.Add(Events::PlayFab::OnVirtualCurrencyChanged, {this, &TopBarWithProfilePanel::OnVirtualCurrencyChanged});
}

// Only the event hooks go. The button listeners stay until `BindButtons` next replaces them.
void TopBarWithProfilePanel::OnDisabled() {
    _hooks.RemoveAll();
}

void TopBarWithProfilePanel::OnShowMainMenuPanel() {
    UpdateTopBar();
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu && menu->mainParent) {
        const engine::Ref<engine::PanelGroup> group(menu->mainParent->Get<engine::PanelGroup>());
        // The group is made transparent before its object is activated, so the main buttons do not
        // flash at full opacity ahead of the fade.
        if (group) group->setOpacity(0);
        menu->mainParent->SetActive(true);
        if (group) GroupFade::To(group, 1, kFadeSeconds);
    }
    // This is the one place in the class that brings the profile button back after
    // `HideProfileButton`.
    if (profileButton) profileButton->gameObject().SetActive(true);
    StartRoutine(EnableBar());
}

void TopBarWithProfilePanel::OnShowShowroomPanel() {
    UpdateTopBar();
    HideProfileButton();
    StartRoutine(EnableBar());
}

// Unlike the main menu and the showroom, the shop does not start `EnableBar`, so a hidden bar
// stays hidden here.
void TopBarWithProfilePanel::OnShowShopPanel() {
    UpdateTopBar();
    HideMainParent();
    HideProfileButton();
}

void TopBarWithProfilePanel::UpdateAndHideProfileButton() {
    UpdateTopBar();
    HideProfileButton();
}

void TopBarWithProfilePanel::HideProfileButton() {
    if (profileButton) profileButton->gameObject().SetActive(false);
}

// Nothing is refreshed for a screen that covers the bar; the main menu and showroom events update
// the contents when they bring it back.
void TopBarWithProfilePanel::OnCoveringScreen() {
    HideMainParent();
    DisableBar();
}

void TopBarWithProfilePanel::OnVirtualCurrencyChanged() { UpdateTopBar(); }

// The list names every non-static `Ref` member and leaves out `_hooks`; keep it in step with the
// header when a member is added.
ENGINE_COPYABLE_DEFINE(TopBarWithProfilePanel, JovPanel, canvasG, displayNameText, driverPictureImage,
                       profileLevelText, cashImage, diamondImage, truckCoinImage, cashCountText, diamondCountText,
                       truckCoinCountText, profileButton, friendsButton, mailButton, shopButton, settingsButton,
                       profileButtonRedDot, mailButtonRedDot, profileLevelBar, profileTotalExpText);

}  // namespace Jov
