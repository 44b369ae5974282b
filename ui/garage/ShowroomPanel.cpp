/*
 * Runs the showroom screen: the strip of truck thumbnails, the purchase state of the truck on
 * display, the cab view, the pop-ups and the ways back. Opening picks a truck and raises
 * ShowShowroomTruck, which this panel also hears, so trucks picked here and trucks announced
 * elsewhere pass through the same steps. lastShowedTruckId links those steps and is cleared on
 * leaving, so the next opening picks afresh. _open is set at opening and dropped by Leave, and
 * decides whether inventory changes are acted on.
 */
#include "ui/garage/ShowroomPanel.h"

#include <array>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/IAPManager.h"
#include "liveops/PriceCheck.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/garage/ShowroomPurchase.h"
#include "ui/garage/ShowroomTruckBuyButton.h"
#include "ui/garage/ShowroomTruckSelectionButton.h"
#include "ui/menu/TrucksSelectionPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;
using screen_parts::SetInteractable;

ENGINE_COPYABLE_DEFINE(ShowroomPanel, JovPanel, backButton, truckBuyButton, fadeCanvasGroup, toggleButton,
                       yourselfButton, driverButton, yourselfPassiveText, yourselfActiveText, yourselfBoughtText,
                       driverPassiveText, driverActiveText, ownedImage, toggleDriverImage, toggleYourselfImage,
                       selectionField, dailyLoginField, truckAvailableParent, truckNotAvailableParent,
                       notAvailableAmerica, notAvailableEurope, basePopUpPanel, buyTruckForMePopUpPanel,
                       buyTruckForDriverPopUpPanel, connectTruckToGaragePopUpPanel, showroomTruckSelectionButton,
                       showroomContentParent, showroomTruckSelectionButtonList, showTruckInteriorButton,
                       showTruckExteriorButton, truckPropertiesPanel, truckSpecsPanel, bottomPanel, insideJoystick,
                       lastShowedTruckId, isComingFromError, getProBtn);

namespace {

// Null without a backend or a loaded profile, so callers check it. The backend keeps ownership.
const M::ProfileGeneral* Profile() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? backend->pfProfile.profileGeneral.get() : nullptr;
}

// Switches the component on or off and leaves its game object active, unlike ShowPart. The
// toggle's two knob images are switched this way, and OnToggle reads the chosen side back from
// that flag.
template <class Widget>
void Enable(const engine::Ref<Widget>& widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

void ShowPart(const engine::Ref<engine::RectTransform>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// The truck the last day of the active daily-login campaign gives: its first non-currency prize. Empty without
// such a campaign, day or prize.
std::string DailyLoginPrizeTruck() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& content = backend ? backend->pfContent.contentDailyLogin : nullptr;
    if (!content || !content->dailyLoginList) return {};
    for (const auto& campaign : *content->dailyLoginList) {
        // The first campaign with the active id decides: if it has no days or no prize the result
        // is empty, and later campaigns are not tried.
        if (!campaign || campaign->dailyLoginId.value_or("") != content->activeDailyLoginId.value_or("")) continue;
        if (!campaign->dailyLoginDataList || campaign->dailyLoginDataList->empty()) return {};
        const auto& lastDay = campaign->dailyLoginDataList->back();
        if (!lastDay || !lastDay->prizeList || lastDay->prizeList->empty() || !lastDay->prizeList->front()) return {};
        return lastDay->prizeList->front()->ItemId.value_or("");
    }
    return {};
}

// One row of the owned-state table: what a truck the player owns turns off and on.
struct OwnedLook {
    // The two constants below fill these fields by position, so a field added or moved here must
    // be added or moved there too.
    bool controlsInteractable, yourselfPassive, yourselfActive, yourselfBought, driverPassive, driverActive, badge,
        driverKnob, yourselfKnob;
};
constexpr OwnedLook kNotOwned{true, true, true, false, true, false, false, false, true};
// An owned truck locks the three controls, shows the bought text on the yourself side and the
// active text on the driver side, and puts the knob on the driver.
constexpr OwnedLook kOwned{false, false, false, true, false, true, true, true, false};

}  // namespace

// ---- lifecycle ----

void ShowroomPanel::OnEnabled() {
    namespace Menu = Events::UIMenu;
    _hooks.Add(Menu::ShowShowroomPanel, {this, &ShowroomPanel::ShowShowroomPanel});
    _hooks.Add(Menu::ShowShowroomPanelFromError, {this, &ShowroomPanel::ShowShowroomPanelFromError});
    _hooks.Add(Menu::ShowShowroomTruck, {this, &ShowroomPanel::ShowShowroomTruck});
    _hooks.Add(Events::PlayFab::OnShowroomInventoryChanged, {this, &ShowroomPanel::OnShowroomInventoryChanged});
    _hooks.AddLinked(this, Menu::ShowBuyTruckForMePopUpPanel, [this] { ShowPanel(buyTruckForMePopUpPanel); });
    _hooks.AddLinked(this, Menu::ShowBuyTruckForDriverPopUpPanel, [this] { ShowPanel(buyTruckForDriverPopUpPanel); });
    _hooks.AddLinked(this, Menu::ShowConnectTruckToGaragePopUpPanel,
                     [this] { ShowPanel(connectTruckToGaragePopUpPanel); });
    _hooks.Add(Menu::ShowShowroomTruckExterior, {this, &ShowroomPanel::ShowShowroomTruckExterior});
    _hooks.Add(Menu::OnShowroomClosePopups, {this, &ShowroomPanel::HideAllPanels});
    // The back button is not bound here, because its handler depends on the view;
    // ReplaceBackHandler sets it.
    _controls.Click(toggleButton, {this, &ShowroomPanel::OnToggle});
    _controls.Click(yourselfButton, {this, &ShowroomPanel::OnYourself});
    _controls.Click(driverButton, {this, &ShowroomPanel::OnDriver});
    _controls.Click(showTruckInteriorButton, {this, &ShowroomPanel::OnInterior});
    _controls.Click(showTruckExteriorButton, {this, &ShowroomPanel::OnExterior});
    _controls.Click(getProBtn, {this, &ShowroomPanel::OnGetPro});
}

void ShowroomPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The panel can be disabled without passing through Leave, so the back key is released here as
    // well.
    _backKey.RemoveAll();
}

// ---- opening and the list ----

void ShowroomPanel::ShowShowroomPanel() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (menu) {
        PanelActivator::DeActivePanel(menu->MainMenuPanel);
        menu->lastPanel = "showroom";
    }
    CameraManager::showroom = true;
    // Must be cleared before SetShowroomPanel, whose call to SetButtonActivity would otherwise
    // press the toggle and open a normal visit on the driver's side.
    isComingFromError = false;
    _open = true;
    // Removing first keeps a repeated opening from stacking handlers, which would make one key
    // press go back twice.
    _backKey.RemoveAll();
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &ShowroomPanel::OnBackKey});
    HideAllPanels();
    SetShowroomPanel();
    // Undoes a cab view that may be left from before, without a fade.
    ShowNormalView(false);
    if (SpawnManager::Instance) SpawnManager::Instance->ShowShowroomCharacter();
}

// Rebuilds the strip and picks the truck to display. Besides the opening it also runs on an
// inventory change during the tutorial, so it has to be repeatable: thumbnails are reused and the
// back handler is replaced, not added.
void ShowroomPanel::SetShowroomPanel() {
    HideAllPanels();
    ReplaceBackHandler(&ShowroomPanel::OnBack);
    // Thumbnails are hidden first and switched on again as they are filled. With five of them and
    // three trucks, the last two stay hidden for later use; with seven trucks, two more are made.
    for (const auto& thumbnail : showroomTruckSelectionButtonList)
        if (thumbnail) thumbnail->gameObject().SetActive(false);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // Both branches yield a temporary, so this is a copy of the list that the reference keeps
    // alive for the whole function.
    const auto& catalogue = backend ? backend->pfEconomy.truckList : decltype(backend->pfEconomy.truckList){};
    std::string firstTruck;
    std::size_t j = 0;
    for (const auto& entry : catalogue) {
        if (!entry) continue;
        const std::string itemId = TrucksSelectionPanel::ItemIdOf(*entry);
        if (firstTruck.empty()) firstTruck = itemId;
        // Reached once the existing thumbnails are used up. Without a template to clone, the
        // remaining trucks get no thumbnail.
        if (j == showroomTruckSelectionButtonList.size()) {
            if (!showroomTruckSelectionButton) break;
            engine::GameObject* made = engine::BuiltIn::Instantiate(
                &showroomTruckSelectionButton->gameObject(),
                showroomContentParent ? &showroomContentParent->gameObject() : nullptr);
            // A failed clone still takes a slot, as null, so the list's size and j stay in step.
            showroomTruckSelectionButtonList.emplace_back(made ? made->Get<ShowroomTruckSelectionButton>() : nullptr);
        }
        if (ShowroomTruckSelectionButton* thumbnail = showroomTruckSelectionButtonList[j].get()) {
            thumbnail->Set(itemId);
            thumbnail->gameObject().SetActive(true);
        }
        ++j;
    }
    // At the tutorial's buying step the tutorial truck replaces whichever truck was remembered.
    const M::ProfileGeneral* profile = Profile();
    if (profile && profile->ProfileState == M::ProfileState::Tutorial &&
        profile->TutorialState == M::TutorialState::TruckBuy)
        lastShowedTruckId = kTutorialTruckId;
    namespace Menu = Events::UIMenu;
    // The order of choice is the remembered truck, then the player's selected truck, then the
    // first in the catalogue. The event, not a direct call, puts it on display, so other listeners
    // hear of it too.
    if (lastShowedTruckId.empty()) {
        const std::string selected = profile ? profile->SelectedTruckInstanceId.value_or("") : std::string{};
        if (selected.empty()) {
            if (!firstTruck.empty()) {
                lastShowedTruckId = firstTruck;
                Menu::ShowShowroomTruck.Call(firstTruck);
            }
        } else if (backend) {
            for (const auto& owned : backend->pfInventory.truckList) {
                // The profile stores an instance id, while the showroom works with catalogue item
                // ids, so the owned truck is looked up to translate one into the other.
                if (!owned || owned->ItemInstanceId.value_or("") != selected) continue;
                lastShowedTruckId = owned->ItemId.value_or("");
                Menu::ShowShowroomTruck.Call(lastShowedTruckId);
                break;
            }
        }
    } else {
        // A copy, because the handlers of this event rewrite lastShowedTruckId while it runs.
        std::string shown = lastShowedTruckId;
        Menu::ShowShowroomTruck.Call(shown);
    }
    SetButtonActivity(lastShowedTruckId);
}

// Remembers the truck and highlights its thumbnail. Highlights are cleared on the whole strip
// first, so at most one remains.
void ShowroomPanel::SetButtonActivity(const std::string& itemId) {
    for (const auto& thumbnail : showroomTruckSelectionButtonList)
        if (thumbnail) thumbnail->ChangeButtonActivity(false);
    lastShowedTruckId = itemId;
    // Hidden thumbnails keep the id of an earlier filling, so inactive ones are passed over.
    for (const auto& thumbnail : showroomTruckSelectionButtonList)
        if (thumbnail && thumbnail->gameObject().activeSelf() && thumbnail->ItemId == itemId) {
            thumbnail->ChangeButtonActivity(true);
            break;
        }
    // SetShowroomTruck has just put the knob of a truck not yet owned back on the yourself side;
    // pressing the toggle moves it to the driver again. The flag stays set until the next normal
    // opening, so this repeats for each truck shown meanwhile.
    if (isComingFromError && toggleButton) toggleButton->onClick.Invoke();
}

// Presses the toggle from the side it is on now, without rebuilding the screen or choosing a
// truck.
void ShowroomPanel::ShowShowroomPanelFromError() {
    isComingFromError = true;
    if (toggleButton) toggleButton->onClick.Invoke();
}

// ---- the truck on display ----

void ShowroomPanel::ShowShowroomTruck(const std::string& itemId) {
    // The event's argument may be the very id this screen holds, which the steps below rewrite.
    const std::string shown = itemId;
    // The truck's state comes before the thumbnail highlight, because the latter may press the
    // toggle and must find the knob already reset.
    SetShowroomTruck(shown);
    SetButtonActivity(shown);
    std::string spec = shown;
    Events::UIMenu::ShowTruckSpecPanel.Call(spec);
}

// Shows whether a truck is owned, for sale or a login prize. It leaves the strip and
// lastShowedTruckId alone, so it can also refresh the card after a purchase.
void ShowroomPanel::SetShowroomTruck(const std::string& itemId) {
    if (ShowroomPurchase::OwnedTruck(itemId)) {
        ShowBuyButton(false);
        SetOwnedStatus(true);
    } else {
        // The button needs its new id before ShowBuyButton, which looks up the price by the id the
        // button holds.
        if (truckBuyButton) truckBuyButton->Set(itemId);
        ShowBuyButton(true);
        SetOwnedStatus(false);
    }
    SetRegionBadges(itemId);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The Pro offer is shown as long as no Pro pack is known to be in the inventory, which
    // includes having no backend.
    SetActive(getProBtn, !backend || backend->pfInventory.inventoryProPackList.empty());
    // DailyLoginPrizeTruck returns an empty id when there is no prize, so an empty truck id must
    // not count as a match.
    const bool prize = !itemId.empty() && DailyLoginPrizeTruck() == itemId;
    SetActive(dailyLoginField, prize);
    SetActive(selectionField, !prize);
    // Comes last, because the branch above may just have shown the button; a prize truck is not
    // sold here.
    if (prize) ShowBuyButton(false);
}

// Which regions count as available is not settled: until it is, neither availability group is shown, and the
// variant badge follows the truck's last listed region.
void ShowroomPanel::SetRegionBadges(const std::string& itemId) {
    if (!ShowroomPurchase::CatalogueTruck(itemId)) return;
    ShowPart(truckAvailableParent, false);
    ShowPart(truckNotAvailableParent, false);
    const M::EconomyTruck* truck = ShowroomPurchase::CatalogueTruckItem(itemId);
    if (!truck || !truck->economyTruckData || !truck->economyTruckData->RegionTypeList) return;
    for (M::RegionType region : *truck->economyTruckData->RegionTypeList) {
        // Each pass sets both badges, so the last region wins: NorthAmerica followed by another
        // region ends with the Europe badge on. Any region but NorthAmerica counts as Europe.
        const bool america = region == M::RegionType::NorthAmerica;
        ShowPart(notAvailableAmerica, america);
        ShowPart(notAvailableEurope, !america);
    }
}

void ShowroomPanel::SetOwnedStatus(bool owned) {
    const OwnedLook& look = owned ? kOwned : kNotOwned;
    SetInteractable(toggleButton, look.controlsInteractable);
    SetInteractable(yourselfButton, look.controlsInteractable);
    SetInteractable(driverButton, look.controlsInteractable);
    SetActive(yourselfPassiveText, look.yourselfPassive);
    SetActive(yourselfActiveText, look.yourselfActive);
    SetActive(yourselfBoughtText, look.yourselfBought);
    SetActive(driverPassiveText, look.driverPassive);
    SetActive(driverActiveText, look.driverActive);
    SetActive(ownedImage, look.badge);
    Enable(toggleDriverImage, look.driverKnob);
    Enable(toggleYourselfImage, look.yourselfKnob);
}

// The argument is a wish, not the result: the button also needs a catalogue entry with a
// purchasable price, so an unknown id hides it.
void ShowroomPanel::ShowBuyButton(bool shown) {
    if (!truckBuyButton) return;
    // A truck with nothing to pay offers no button, whichever side of the toggle is chosen.
    const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(truckBuyButton->ItemId);
    const bool purchasable = entry && PriceCheck::Purchasable(entry->SalePrice.get());
    truckBuyButton->gameObject().SetActive(shown && purchasable);
}

void ShowroomPanel::OnShowroomInventoryChanged() {
    // A truck bought from the main menu's card changes nothing on a showroom that is not open.
    if (!_open) return;
    const M::ProfileGeneral* profile = Profile();
    // During the tutorial the whole screen is rebuilt, because the tutorial's step may dictate
    // another truck; otherwise refreshing the displayed truck's state is enough.
    if (profile && profile->ProfileState == M::ProfileState::Tutorial) {
        SetShowroomPanel();
        return;
    }
    // The truck on the stage; the one on display when the stage has none (its spawn failed).
    const TruckPool* truck = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool.get() : nullptr;
    SetShowroomTruck(truck && !truck->ItemId.empty() ? truck->ItemId : lastShowedTruckId);
}

// ---- the buy-for toggle ----

void ShowroomPanel::ChooseSide(bool yourself) {
    Enable(toggleYourselfImage, yourself);
    Enable(toggleDriverImage, !yourself);
    ShowBuyButton(yourself);
    SetActive(yourselfPassiveText, !yourself);
    SetActive(yourselfActiveText, yourself);
    SetActive(driverPassiveText, yourself);
    SetActive(driverActiveText, !yourself);
}

void ShowroomPanel::OnYourself() { ChooseSide(true); }
void ShowroomPanel::OnDriver() { ChooseSide(false); }
// The knob image is the toggle's only state: when the yourself knob is on the driver is chosen,
// and when it is off or missing, yourself.
void ShowroomPanel::OnToggle() { ChooseSide(!(toggleYourselfImage && toggleYourselfImage->enabled())); }

void ShowroomPanel::OnGetPro() {
    if (IAPManager::Instance) IAPManager::Instance->BuyProPack();
}

// ---- the cab view ----

void ShowroomPanel::OnInterior() {
    Events::UIMenu::ShowShowroomTruckInterior.Call();
    SetActive(showTruckInteriorButton, false);
    SetActive(showTruckExteriorButton, true);
    PanelActivator::DeActivePanelWithFade(truckPropertiesPanel, kFadeSeconds, 0);
    PanelActivator::DeActivePanelWithFade(truckSpecsPanel, kFadeSeconds, 0);
    SetActive(bottomPanel, false);
    // A local reference that the completion handler captures by value, so the handler can check
    // that the joystick still exists when the fade ends.
    if (const engine::Ref<engine::PanelGroup> joystick = insideJoystick) {
        // The hint fades the joystick in and out again; it stays usable while transparent.
        engine::Tween::Kill(joystick.get());
        joystick->setInteractable(true);
        joystick->setBlocksInput(true);
        // The hint takes three equal spans of kJoystickHintSeconds: fading in, holding, and fading
        // out.
        GroupFade::To(joystick, 1, kJoystickHintSeconds).OnComplete([joystick] {
            if (joystick) GroupFade::To(joystick, 0, kJoystickHintSeconds).SetDelay(kJoystickHintSeconds);
        });
    }
    // From the cab, back leads to the main menu through OnCabBack; SetShowroomPanel binds OnBack
    // again when the showroom is set up anew.
    ReplaceBackHandler(&ShowroomPanel::OnCabBack);
}

void ShowroomPanel::OnExterior() {
    Events::UIMenu::ShowShowroomTruckExterior.Call();
    ShowNormalView(true);
}

// Restores the outside view's controls and cards. The fade is for leaving the cab; an opening
// shows the cards at once.
void ShowroomPanel::ShowNormalView(bool fadeCards) {
    SetActive(showTruckInteriorButton, true);
    SetActive(showTruckExteriorButton, false);
    if (fadeCards) {
        PanelActivator::ActivePanelWithFade(truckPropertiesPanel, kFadeSeconds, 0);
        PanelActivator::ActivePanelWithFade(truckSpecsPanel, kFadeSeconds, 0);
    } else {
        PanelActivator::ActivePanel(truckPropertiesPanel);
        PanelActivator::ActivePanel(truckSpecsPanel);
    }
    SetActive(bottomPanel, true);
    // The hint's fade is stopped before the joystick is hidden, or it would go on changing the
    // group's transparency afterwards.
    if (insideJoystick) engine::Tween::Kill(insideJoystick.get());
    PanelActivator::DeActivePanel(insideJoystick);
}

// ---- the ways back ----

void ShowroomPanel::ReplaceBackHandler(void (ShowroomPanel::*handler)()) {
    if (!backButton) return;
    // The button holds one handler at a time. This clears every listener on it, including any
    // added from elsewhere, so a listener meant to last cannot be put on this button.
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener({this, handler});
}

void ShowroomPanel::OnBackKey() {
    // The key goes through the button, so it follows whichever handler the current view has bound.
    if (backButton) backButton->onClick.Invoke();
}

void ShowroomPanel::OnBack() {
    // Forgetting the truck makes the next opening start from the player's selected truck.
    lastShowedTruckId.clear();
    StartRoutine(ShowroomBack());
}

void ShowroomPanel::GoBackTutorial() { OnBack(); }

// The cover comes up over the showroom, and under it the showroom closes and the world cell comes back.
engine::Routine ShowroomPanel::ShowroomBack() {
    // Leaving comes before the wait, so during the fade the back key cannot start a second return
    // and an inventory change does not redraw the closing screen.
    Leave();
    if (CameraManager::Instance) CameraManager::Instance->RaiseLoadingCover(kLeaveSeconds);
    // Waits as long as the cover takes to rise, so the panel and the stage vanish behind it and
    // not in view.
    co_await engine::Wait::GameSeconds(kLeaveSeconds);
    if (UIManagerMenu::Instance) PanelActivator::DeActivePanel(UIManagerMenu::Instance->ShowroomPanel);
    Events::UIMenu::CloseShowroom.Call();
    if (GameManager::Instance) GameManager::Instance->CloseShowroom();
}

void ShowroomPanel::OnCabBack() {
    Events::UIMenu::ShowShowroomTruckExterior.Call();
    BacktoMainMenu();
    ShowNormalView(true);
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    // The stage switched the main sky off when it started; the main menu needs it on again.
    if (environment && environment->skyMain) environment->skyMain->gameObject().SetActive(true);
}

// The cover comes up at once: the menu truck's arrival lifts it again.
void ShowroomPanel::BacktoMainMenu() {
    // With the listeners gone, a second press while the menu is coming up does nothing.
    if (backButton) backButton->onClick.RemoveAllListeners();
    lastShowedTruckId.clear();
    Leave();
    if (CameraManager::Instance) CameraManager::Instance->RaiseLoadingCover(0);
    Events::UIMenu::ShowMainMenuPanel.Call();
}

void ShowroomPanel::Leave() {
    _open = false;
    _backKey.RemoveAll();
}

// ---- pop-ups ----

void ShowroomPanel::ShowPanel(const engine::Ref<engine::PanelGroup>& group) {
    // Closing the others first keeps one pop-up open at a time. It also starts fading out the
    // shared backdrop, so the backdrop's fade-in has to come after it.
    HideAllPanels();
    PanelActivator::ActivePanelWithFade(basePopUpPanel, kFadeSeconds, 0);
    PanelActivator::ActivePopUpWithEffect(group, kPopUpSeconds, 0);
}

void ShowroomPanel::HideAllPanels() {
    PanelActivator::DeActivePanelWithFade(basePopUpPanel, kFadeSeconds, 0);
    // A new pop-up must be listed here as well, or it would stay open when another one is shown.
    // The pointers avoid copying the references.
    for (const auto* popup : {&buyTruckForMePopUpPanel, &buyTruckForDriverPopUpPanel, &connectTruckToGaragePopUpPanel})
        PanelActivator::DeActivePopUpWithEffect(*popup, kPopUpSeconds, 0);
}

}  // namespace Jov
