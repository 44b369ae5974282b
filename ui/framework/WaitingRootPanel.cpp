/*
 * Covers the screen while a request is under way and decides when the player may get past the
 * cover. The events hooked in OnEnabled lead to one of three outcomes: the full panel, the info
 * panel or closing. ShowFullPanel starts the timers that offer the close button: CloseTimer serves
 * requests made after the profile is read, SignInEscape those made before. Close events take the
 * panels down only once the profile is read, while backend errors do so at any time. The timers,
 * the button and the panels are tied together by _timerType and _escapeOffered.
 */
#include "ui/framework/WaitingRootPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {
constexpr float kConnectingTextSlide = 190;
constexpr float kConnectingTextSeconds = 0.7f;
}  // namespace

void WaitingRootPanel::OnEnabled() {
    // The three close events share this handler; the flag they carry makes no difference to the
    // result.
    const auto close = [this](bool open) { WaitingProcessClose(open); };
    _hooks.AddLinked(this, Events::PlayFab::WaitingProcessClose, close);
    _hooks.AddLinked(this, Events::Multiplayer::WaitingProcessClose, close);
    _hooks.AddLinked(this, Events::IAP::WaitingProcessClose, close);

    const auto full = [this] { ShowFullPanel(); };
    const auto purchase = [this] {
        // Set before the panel is shown, because the close timer started there picks its delay by
        // this type.
        _timerType = timerType::iap;
        ShowFullPanel();
    };
    const auto info = [this] { ShowInfoPanel(); };
    namespace Menu = Events::UIMenu;
    namespace Common = Events::UICommon;
    namespace Play = Events::UIGamePlay;
    _hooks.AddLinked(this, Events::PlayFab::WaitingProcessFull, full);
    _hooks.AddLinked(this, Events::UIInitialize::CreateProfile, full);
    _hooks.AddLinked(this, Events::UIInitialize::LoginWithGuest, full);
    _hooks.AddLinked(this, Events::Account::GoogleLoggedIn, full);
    _hooks.AddLinked(this, Events::Account::AppleLoggedIn, full);
    _hooks.AddLinked(this, Events::Account::FacebookLoggedIn, full);
    _hooks.AddLinked(this, Events::Account::GoogleLink, full);
    _hooks.AddLinked(this, Events::Account::AppleLink, full);
    _hooks.AddLinked(this, Events::UIInitialize::TruckSelected, full);
    _hooks.AddLinked(this, Menu::ShowroomTruckPurchase, full);
    _hooks.AddLinked(this, Menu::InitSceneTruckPurchase, full);
    _hooks.AddLinked(this, Menu::ShopPurchaseDiamond, purchase);
    _hooks.AddLinked(this, Menu::ShopPurchaseCash, purchase);
    _hooks.AddLinked(this, Menu::ShopPurchaseBundle, purchase);
    _hooks.AddLinked(this, Menu::ShopPurchaseBoost, purchase);
    _hooks.AddLinked(this, Menu::ShopPurchaseCharacter, purchase);
    _hooks.AddLinked(this, Common::PurchaseLuckyWheel, full);
    _hooks.AddLinked(this, Common::PurchaseSpecialOffer, full);
    _hooks.AddLinked(this, Common::PurchaseProPack, full);
    _hooks.AddLinked(this, Menu::PurchaseTruckCustomize, full);
    _hooks.AddLinked(this, Menu::VipFill, full);
    _hooks.AddLinked(this, Common::DailyLoginRewardClaim, full);
    _hooks.AddLinked(this, Menu::SelectCharacter, full);
    _hooks.AddLinked(this, Menu::DeleteAccount, full);
    _hooks.AddLinked(this, Menu::MyTrucksEngineUpgrade, full);
    _hooks.AddLinked(this, Menu::MyTrucksTurboUpgrade, full);
    _hooks.AddLinked(this, Menu::MyTrucksTireUpgrade, full);
    _hooks.AddLinked(this, Menu::MyTrucksGearboxUpgrade, full);
    _hooks.AddLinked(this, Menu::MyTrucksSuspensionUpgrade, full);
    _hooks.AddLinked(this, Menu::MyTrucksFuelTankUpgrade, full);
    _hooks.AddLinked(this, Menu::TruckTuningStanceData, full);
    _hooks.AddLinked(this, Menu::UseCustomizeInventoryShop, full);
    _hooks.AddLinked(this, Menu::BuyAndUseCustomizePurchaseShop, full);
    _hooks.AddLinked(this, Menu::ShowShowroomTruck, full);
    _hooks.AddLinked(this, Menu::CancelContinueMission, full);
    _hooks.AddLinked(this, Play::BuyUseFuel, full);
    _hooks.AddLinked(this, Play::BuyUseFood, full);
    _hooks.AddLinked(this, Play::BuyUseFastTravel, full);
    _hooks.AddLinked(this, Play::BuyUseTow, full);
    _hooks.AddLinked(this, Play::BuyUseMenuTow, full);
    _hooks.AddLinked(this, Events::GamePlay::FuelCheck, info);
    _hooks.AddLinked(this, Events::GamePlay::ViolationCheck, info);
    _hooks.AddLinked(this, Events::GamePlay::AutoSaveGame, info);
    _hooks.AddLinked(this, Menu::SocialMediaFollow, info);

    // A failed call sends no close event of its own and its error dialog must not sit under the cover.
    const auto failed = [this] { HideAllPanels(); };
    // These go straight to HideAllPanels and skip the profile check that close events pass
    // through, so an error during sign-in also uncovers the screen.
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabError, failed);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionError, failed);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionContextError, failed);

    _controls.Click(closeButton, {this, &WaitingRootPanel::OnCloseButton});
}

void WaitingRootPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

bool WaitingRootPanel::ProfileRead() {
    if (!PlayFabManager::Instance) return false;
    const auto& general = PlayFabManager::Instance->pfProfile.profileGeneral;
    // A loaded profile whose tutorial state is still None counts as not read.
    return general && general->TutorialState != M::TutorialState::None;
}

void WaitingRootPanel::ShowCloseButton(bool show) {
    if (closeButton) closeButton->gameObject().SetActive(show);
}

void WaitingRootPanel::ShowFullPanel() {
    if (connectingText) {
        engine::Transform& slide = connectingText->transform();
        engine::Vector3 at = slide.localPosition();
        // Only x is reset, so each show starts the slide from 0 and moves to 190 in 0.7 seconds at
        // the text's own height.
        at.x = 0;
        slide.setLocalPosition(at);
        at.x = kConnectingTextSlide;
        engine::Tween::MoveLocal(&slide, at, kConnectingTextSeconds).SetLink(connectingText.get());
    }
    // A timer left from the previous request would offer the button too early for this one, so it
    // is stopped and the button hidden before a new one starts.
    if (_closeTimerStarted) {
        ShowCloseButton(false);
        StopRoutine(closeTimer);
    }
    // The earlier escape is cancelled and its offer withdrawn, so a press of the button is judged
    // by the current request alone.
    EndSignInEscape();
    _escapeOffered = false;
    _closeTimerStarted = true;
    // Has to come before HideAllPanels, which puts _timerType back to normal; the other way round
    // a purchase would get the ordinary delay.
    closeTimer = StartRoutine(CloseTimer());
    // Needed only before the profile is read, which is just when CloseTimer returns without
    // offering the button.
    if (!ProfileRead()) _signInEscape = StartRoutine(SignInEscape());
    HideAllPanels();
    if (waitingPanelFull) waitingPanelFull->ActivePanel();
}

void WaitingRootPanel::ShowInfoPanel() {
    // Takes down a full panel that is up, and starts no timer of its own.
    HideAllPanels();
    if (waitingPanelInfo) waitingPanelInfo->ActivePanel();
}

void WaitingRootPanel::HideAllPanels() {
    if (waitingPanelFull) waitingPanelFull->DeActivePanel();
    if (waitingPanelInfo) waitingPanelInfo->DeActivePanel();
    // The purchase type holds for one request; without this reset the next ordinary one would
    // inherit its delay.
    _timerType = timerType::normal;
}

void WaitingRootPanel::WaitingProcessClose(bool /*open*/) {
    // The escape timer is stopped by any close event, even when the unread profile keeps the
    // panels up.
    EndSignInEscape();
    if (ProfileRead()) HideAllPanels();
}

engine::Routine WaitingRootPanel::CloseTimer() {
    // Checked once at the start: a profile that arrives later does not bring this timer back, and
    // the button then depends on the escape or on the next ShowFullPanel.
    if (!ProfileRead()) co_return;
    // The delay is chosen before the wait begins, so later changes of _timerType do not affect it.
    // It counts game time and so stands still while the game is paused.
    co_await engine::Wait::GameSeconds(_timerType == timerType::iap ? kPurchaseCloseSeconds : kCloseSeconds);
    ShowCloseButton(true);
    _timerType = timerType::normal;
}

// Before the profile is read close events are ignored and the close timer offers nothing, so a sign-in
// whose answer never comes would hold the login screen for good; this one counts real time, as the player
// waiting in front of it does.
engine::Routine WaitingRootPanel::SignInEscape() {
    co_await engine::Wait::RealSeconds(kSignInEscapeSeconds);
    // Tells OnCloseButton that this press may hide the panels without a read profile.
    _escapeOffered = true;
    ShowCloseButton(true);
}

void WaitingRootPanel::EndSignInEscape() {
    if (_signInEscape) StopRoutine(_signInEscape);
    // The handle is emptied so that a repeated call finds nothing to stop.
    _signInEscape = {};
}

void WaitingRootPanel::OnCloseButton() {
    // WaitingProcessClose would leave the panels up while the profile is unread, so an offered
    // escape hides them directly. The offer is used up by one press; after that the button follows
    // the ordinary close path.
    if (_escapeOffered) {
        _escapeOffered = false;
        HideAllPanels();
        return;
    }
    WaitingProcessClose(false);
}

// The listed fields are the references to scene objects; the timers, flags and hooks are left out,
// as they belong to one running instance.
ENGINE_COPYABLE_DEFINE(WaitingRootPanel, engine::Component, waitingPanelFull, waitingPanelInfo, closeButton, connectingText);

}  // namespace Jov
