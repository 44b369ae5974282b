#include "backend/PlayFabManager.h"

#include "core/events/groups/Account.h"
#include "core/events/groups/Notification.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "core/version/AppVersionManager.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"

namespace Jov {

void PlayFabManager::OnCreated() { Instance = this; }

void PlayFabManager::OnEnabled() {
    // Added once: the handlers stay in place for the life of the process, disabled or not.
    if (_eventsAdded) return;
    _eventsAdded = true;
    Events::UIInitialize::LoginWithGuest += {this, &PlayFabManager::OnLoginWithGuest};
    Events::UIInitialize::CreateProfile += {this, &PlayFabManager::OnCreateProfile};
    Events::Account::GoogleLoggedIn += {this, &PlayFabManager::OnGoogleLoggedIn};
    Events::Account::FacebookLoggedIn += {this, &PlayFabManager::OnFacebookLoggedIn};
    Events::Account::GoogleLink += {this, &PlayFabManager::OnGoogleLink};
    Events::Account::GoogleEMail += {this, &PlayFabManager::OnContactEMail};
    Events::Account::FacebookEMail += {this, &PlayFabManager::OnContactEMail};
    Events::Notification::AndroidDeviceToken += {this, &PlayFabManager::OnAndroidDeviceToken};
    Events::Notification::AppleDeviceToken += {this, &PlayFabManager::OnAppleDeviceToken};
}

void PlayFabManager::OnCreateProfile() {
    // The profile, settings and profile-creation writes follow with their parts.
    pfAuthentication.SetDisplayName();
    pfAuthentication.SetProfileLanguage();
}

void PlayFabManager::Init() {
    if (_isStarted) return;
    _isStarted = true;
    StartRoutine(InitAllRoutine());
}

void PlayFabManager::TestMarkCatalogueLoaded() { pfEconomy.Init(this); }

engine::Routine PlayFabManager::InitAllRoutine() {
    namespace M = MAVO3::Server::Domain::Models;
    _startupStep = 0;
    pfAuthentication.Init(this);
    co_await engine::Wait::Until([this] { return pfAuthentication.IsInitialized(); });

    _startupStep = 1;
    pfContent.Init(this);
    co_await engine::Wait::Until([this] { return pfContent.IsInitialized(); });

    _startupStep = 2;
    if (GameManager::Instance) GameManager::Instance->GameUpdateCheck();
    co_await engine::Wait::Until([] { return AppVersionManager::Instance && AppVersionManager::Instance->IsInitialized(); });

    _startupStep = 3;
    pfEconomy.Init(this);
    pfAzure.Init(this);
    pfSignalR.Init(this);
    pfNotification.Init(this);
    pfAchievement.Init(this);
    pfIAP.Init(this);
    pfAd.Init(this);
    co_await engine::Wait::Until([this] { return pfEconomy.IsInitialized(); });

    _startupStep = 4;
    pfProfile.Init(this);
    co_await engine::Wait::Until([this] { return pfProfile.IsInitialized(); });

    _startupStep = 5;
    pfInventory.Init(this);
    pfFriends.Init(this);
    pfSettings.Init(this);
    pfLeaderboard.Init(this);
    co_await engine::Wait::Until([this] {
        return pfInventory.IsInitialized() && pfFriends.IsInitialized() && pfSettings.IsInitialized() &&
               pfAzure.IsInitialized() && pfSignalR.IsInitialized() && pfIAP.IsInitialized() &&
               pfNotification.IsInitialized() && pfAchievement.IsInitialized() && pfAd.IsInitialized() &&
               pfLeaderboard.IsInitialized();
    });

    _startupStep = 6;
    const auto state = [this] { return pfProfile.profileGeneral ? pfProfile.profileGeneral->ProfileState : M::ProfileState::None; };
    Events::PlayFab::WaitingProcessClose.Call(false);
    Events::PlayFab::OnInitialized.Call(state());
    co_await engine::Wait::Until([&] { return state() == M::ProfileState::Tutorial || state() == M::ProfileState::Done; });

    _startupStep = 7;
    _isInitialized = true;
    _startupStep = 8;
}

}  // namespace Jov
