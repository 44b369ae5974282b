/*
 * Connects the game's event bus to the backend parts and brings those parts up in order. OnCreated
 * publishes the instance and sets the title id, and OnEnabled subscribes the handlers, most of
 * which pass their event straight on to one part. Init starts InitAllRoutine, which moves from
 * sign-in through title content, version check, economy and profile to the remaining parts,
 * waiting between the stages. The handlers do not check how far the start-up has come.
 * currentSceneType is shared by the scene handlers: a load's start compares against it and a
 * load's end updates it.
 */
#include "backend/PlayFabManager.h"

#include "core/constants/GameConst.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/Achievement.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/Notification.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "models/economy/JovCurrency.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "models/online/RandomPlayer.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void PlayFabManager::OnCreated() {
    // Published at creation, so other code can reach the parts before the start-up has run.
    Instance = this;
    // The title id has to be in the SDK settings before the first request, which is the sign-in
    // that Init starts.
    platform::backend::PlayFabSdk::Current().Settings().TitleId = GameConst::PLAYFAB_TITLEID_LIVE;
}

void PlayFabManager::OnEnabled() {
    // Added once: the handlers stay in place for the life of the process, disabled or not.
    if (_eventsAdded) return;
    // Without this flag a second enable would add the handlers again, and one purchase event would
    // then start two purchases.
    _eventsAdded = true;
    // Accounts and profile creation.
    Events::Account::FacebookLoggedIn += {this, &PlayFabManager::OnFacebookLoggedIn};
    // Both sign-in providers deliver the address to the same handler, since the account's contact
    // e-mail does not depend on where it came from.
    Events::Account::FacebookEMail += {this, &PlayFabManager::OnContactEMail};
    Events::Account::GoogleLoggedIn += {this, &PlayFabManager::OnGoogleLoggedIn};
    Events::Account::GoogleEMail += {this, &PlayFabManager::OnContactEMail};
    Events::Account::GoogleLink += {this, &PlayFabManager::OnGoogleLink};
    Events::UIInitialize::LoginWithGuest += {this, &PlayFabManager::OnLoginWithGuest};
    Events::UIInitialize::CreateProfile += {this, &PlayFabManager::OnCreateProfile};
    Events::UIMenu::DeleteAccount += {this, &PlayFabManager::OnDeleteAccount};
    // Profile records, missions and rewards.
    Events::Achievement::Completed += {this, &PlayFabManager::OnAchievementCompleted};
    Events::UIMenu::UpgradeProfileAchievement += {this, &PlayFabManager::OnUpgradeProfileAchievement};
    Events::UIMenu::ProfileFavoriteTruckSelect += {this, &PlayFabManager::OnProfileFavoriteTruckSelect};
    // The three truck screens share one handler because each event carries the same thing, the
    // truck's instance id.
    Events::UIMenu::SelectMyTrucksTruck += {this, &PlayFabManager::OnTruckSelected};
    Events::UIMenu::SelectFastTravelTruck += {this, &PlayFabManager::OnTruckSelected};
    Events::UIMenu::SelectOnlineTruck += {this, &PlayFabManager::OnTruckSelected};
    // Free drive and quick mission store into the same selection, so the later choice replaces the
    // earlier one.
    Events::UIMenu::SelectFreeDrive += {this, &PlayFabManager::OnDriveSelected};
    Events::UIMenu::SelectQuickMission += {this, &PlayFabManager::OnDriveSelected};
    Events::UIMenu::StartFreeDrive += {this, &PlayFabManager::OnStartFreeDrive};
    Events::UIMenu::FreeTravel += {this, &PlayFabManager::OnFreeTravel};
    // The two travel answers fetch the mission data again, through the same handler as the
    // explicit refresh command two lines below.
    Events::PlayFab::OnFreeTravel += {this, &PlayFabManager::OnRefreshMissionData};
    Events::PlayFab::OnFastTravel += {this, &PlayFabManager::OnRefreshMissionData};
    Events::UICommon::RefreshMissionData += {this, &PlayFabManager::OnRefreshMissionData};
    Events::UIGamePlay::BackMenuScene += {this, &PlayFabManager::OnBackMenuScene};
    Events::GamePlay::AutoSaveGame += {this, &PlayFabManager::OnAutoSaveGame};
    Events::Time::AutoSaveTime += {this, &PlayFabManager::OnAutoSaveTime};
    Events::GamePlay::EnteredSmallTriggerArea += {this, &PlayFabManager::OnEnteredSmallTriggerArea};
    Events::UIMenu::MailRead += {this, &PlayFabManager::OnMailRead};
    Events::UIMenu::SocialMediaFollow += {this, &PlayFabManager::OnSocialMediaFollow};
    Events::UIMenu::VipFill += {this, &PlayFabManager::OnVipFill};
    Events::UICommon::DailyLoginRewardClaim += {this, &PlayFabManager::OnDailyLoginRewardClaim};
    Events::GamePlay::ViolationCheck += {this, &PlayFabManager::OnViolationCheck};
    // Purchases and store receipts.
    Events::UIMenu::ShowroomTruckPurchase += {this, &PlayFabManager::OnPurchase};
    // Purchases from the showroom, the pro pack and the shop meet in OnPurchase, which tells them
    // apart by the price's currency code and not by the event they came from.
    Events::UICommon::PurchaseProPack += {this, &PlayFabManager::OnPurchase};
    Events::UIMenu::ShopPurchaseDiamond += {this, &PlayFabManager::OnPurchase};
    Events::UIMenu::ShopPurchaseCash += {this, &PlayFabManager::OnPurchase};
    Events::UIMenu::ShopPurchaseBundle += {this, &PlayFabManager::OnPurchase};
    Events::UIMenu::ShopPurchaseBoost += {this, &PlayFabManager::OnPurchase};
    Events::UIMenu::ShopPurchaseCharacter += {this, &PlayFabManager::OnPurchase};
    // Store receipts have events of their own and go to the IAP part, because a real-money price
    // is turned away in OnPurchase.
    Events::IAP::ValidateGooglePlayPurchase += {this, &PlayFabManager::OnValidateGooglePlayPurchase};
    Events::IAP::ValidateIOSReceipt += {this, &PlayFabManager::OnValidateIOSReceipt};
    // Trucks and customisation.
    Events::UIMenu::MyTrucksEngineUpgrade += {this, &PlayFabManager::OnEngineUpgrade};
    Events::UIMenu::MyTrucksTurboUpgrade += {this, &PlayFabManager::OnTurboUpgrade};
    Events::UIMenu::MyTrucksTireUpgrade += {this, &PlayFabManager::OnTireUpgrade};
    Events::UIMenu::MyTrucksGearboxUpgrade += {this, &PlayFabManager::OnGearboxUpgrade};
    Events::UIMenu::MyTrucksSuspensionUpgrade += {this, &PlayFabManager::OnSuspensionUpgrade};
    Events::UIMenu::MyTrucksFuelTankUpgrade += {this, &PlayFabManager::OnFuelTankUpgrade};
    Events::UIMenu::TruckTuningStanceData += {this, &PlayFabManager::OnTruckTuningStanceData};
    Events::UIMenu::UseCustomizeInventoryShop += {this, &PlayFabManager::OnUseCustomizeInventoryShop};
    Events::UIMenu::BuyAndUseCustomizePurchaseShop += {this, &PlayFabManager::OnBuyAndUseCustomizePurchaseShop};
    Events::PlayFab::TruckDataControl += {this, &PlayFabManager::OnTruckDataControl};
    // Settings.
    Events::UIMenu::UpdateGeneralSettings += {this, &PlayFabManager::OnUpdateGeneralSettings};
    // The menu and the driving screen have separate events for the same record. A settings command
    // must be subscribed from both groups, or changes made on one of the screens would not be
    // saved.
    Events::UIGamePlay::UpdateGeneralSettings += {this, &PlayFabManager::OnUpdateGeneralSettings};
    Events::UIMenu::UpdateSoundSettings += {this, &PlayFabManager::OnUpdateSoundSettings};
    Events::UIGamePlay::UpdateSoundSettings += {this, &PlayFabManager::OnUpdateSoundSettings};
    Events::UIMenu::UpdateControlSettings += {this, &PlayFabManager::OnUpdateControlSettings};
    Events::UIGamePlay::UpdateControlSettings += {this, &PlayFabManager::OnUpdateControlSettings};
    // The display record is subscribed from the driving screen's group only.
    Events::UIGamePlay::UpdateDisplaySettings += {this, &PlayFabManager::OnUpdateDisplaySettings};
    // Rewarded ads.
    Events::Mediation::OnInitializationCompleted += {this, &PlayFabManager::OnMediationInitializationCompleted};
    Events::Mediation::OnRewardedVideoAdOpened += {this, &PlayFabManager::OnRewardedVideoAdOpened};
    Events::Mediation::OnRewardedVideoAdStarted += {this, &PlayFabManager::OnRewardedVideoAdStarted};
    Events::Mediation::OnRewardedVideoAdEnded += {this, &PlayFabManager::OnRewardedVideoAdEnded};
    Events::Mediation::OnRewardedVideoAdClosed += {this, &PlayFabManager::OnRewardedVideoAdClosed};
    Events::Mediation::OnRewardedVideoAdRewarded += {this, &PlayFabManager::OnRewardedVideoAdRewarded};
    // Online play.
    Events::Multiplayer::LocalPlayerJoinedRoom += {this, &PlayFabManager::OnLocalPlayerJoinedRoom};
    Events::Multiplayer::StablePlayerList += {this, &PlayFabManager::OnStablePlayerList};
    Events::SpawnMultiplayer::MultiplayerTruckCharacter += {this, &PlayFabManager::OnMultiplayerTruckCharacter};
    // Scenes and push.
    Events::JovScene::SceneLoadStarted += {this, &PlayFabManager::OnSceneLoadStarted};
    Events::JovScene::SceneLoadCompleted += {this, &PlayFabManager::OnSceneLoadCompleted};
    Events::Notification::AndroidDeviceToken += {this, &PlayFabManager::OnAndroidDeviceToken};
    Events::Notification::AppleDeviceToken += {this, &PlayFabManager::OnAppleDeviceToken};
}

// Sends the same request as the closed and rewarded handlers, for a caller that holds the
// placement itself.
void PlayFabManager::ResetWatchToEarnData(const M::AdPlacementData& adPlacementData) { pfAzure.ProfileAd(adPlacementData); }

// ---- accounts and profile creation ----

// The name and language the creation screen put into the sign-in part go first; none of the writes waits for
// another.
void PlayFabManager::OnCreateProfile() {
    pfAuthentication.SetDisplayName();
    pfAuthentication.SetProfileLanguage();
    pfProfile.CreateProfile();
    pfSettings.CreateProfile();
    pfAzure.CreateProfile();
}

void PlayFabManager::OnDeleteAccount() { pfAzure.DeleteAccount(); }

// ---- profile records, missions and rewards ----

void PlayFabManager::OnAchievementCompleted(M::AchievementType type) { pfProfile.AchievementCompleted(type); }

void PlayFabManager::OnUpgradeProfileAchievement() { pfProfile.UpdateAchievementProfile(); }

void PlayFabManager::OnProfileFavoriteTruckSelect(const std::string& itemId) {
    // An account may have no general record yet; a fresh one is made so that the choice has
    // somewhere to go.
    if (!pfProfile.profileGeneral) pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
    pfProfile.profileGeneral->FavoriteTuckId = itemId;
    // The update takes no argument, so the choice has to be in the record before this call.
    pfProfile.UpdateGeneralProfile();
}

void PlayFabManager::OnTruckSelected(const std::string& truckInstanceId) { pfProfile.MyTrucksSelected(truckInstanceId); }

// The selection is the profile's own copy: the screen's record may change or go after the event.
void PlayFabManager::OnDriveSelected(M::MissionData& missionData) {
    pfProfile.selectedMissionData = std::make_shared<M::MissionData>(missionData);
}

// The start event carries no mission; a choice made on the screen has arrived earlier through
// OnDriveSelected.
void PlayFabManager::OnStartFreeDrive() { pfProfile.StartFreeDrive(); }

void PlayFabManager::OnFreeTravel(M::CityType cityType) { pfProfile.FreeTravel(cityType); }

void PlayFabManager::OnRefreshMissionData() { pfAzure.ProfileMissionData(); }

// The text names the event that asked for the save, which keeps this save and the automatic one
// below apart although both make the same call.
void PlayFabManager::OnBackMenuScene() { pfProfile.UpdateGameProfile("PlayFabManager.Events.UIGamePlay.BackMenuScene"); }

void PlayFabManager::OnAutoSaveGame() { pfProfile.UpdateGameProfile("PlayFabManager.Events.GamePlay.AutoSaveGame"); }

void PlayFabManager::OnAutoSaveTime() { pfProfile.UpdateTimeProfile(); }

void PlayFabManager::OnEnteredSmallTriggerArea(bool entered, engine::Transform* area, int) {
    // Only entering counts. Leaving the area raises the same event with `entered` false and is
    // ignored, as is an event without an area.
    if (!entered || !area) return;
    // The scene object's name is the identifier passed on, so renaming a trigger object changes
    // what is reported as explored.
    pfProfile.ExploredMap(area->gameObject().name());
}

void PlayFabManager::OnMailRead(std::vector<std::string>& readList) { pfAzure.ProfileNewsRead(readList); }

void PlayFabManager::OnSocialMediaFollow(M::SocialMediaType type) { pfAzure.ProfileSocialMediaFollow(type); }

void PlayFabManager::OnViolationCheck(M::ViolationCount& currentData, M::ViolationCount& newData) {
    pfAzure.ViolationCheck(currentData, newData);
}

// ---- trucks and customisation ----

void PlayFabManager::OnUseCustomizeInventoryShop(M::CustomizeInventoryShop& shop) { pfAzure.UseCustomizeInventoryShop(shop); }

void PlayFabManager::OnBuyAndUseCustomizePurchaseShop(M::CustomizePurchaseShop& shop) { pfAzure.BuyAndUseCustomizeShop(shop); }

void PlayFabManager::OnLocalPlayerJoinedRoom() { pfProfile.OnJoinedRoom(); }

// ---- purchases and store receipts ----

// A price in real money belongs to the store purchase manager; every other code is a catalogue purchase.
void PlayFabManager::OnPurchase(const std::string& purchaseItemId, M::JovCurrency& price) {
    // Without this return a real-money item would also be requested from the catalogue, with RM as
    // its currency.
    if (price.CurrencyCode == M::CurrencyCode::RM) return;
    pfEconomy.PurchaseItem(purchaseItemId, price);
}

void PlayFabManager::OnValidateGooglePlayPurchase(GooglePurchase& receipt, const std::string& currencyCode,
                                                  std::uint32_t purchasePrice) {
    pfIAP.ValidateGooglePlayPurchase(receipt, currencyCode, purchasePrice);
}

void PlayFabManager::OnValidateIOSReceipt(const std::string& payload, const std::string& currencyCode, int purchasePrice) {
    pfIAP.ValidateIOSReceipt(payload, currencyCode, purchasePrice);
}

// ---- rewarded ads ----

void PlayFabManager::OnRewardedVideoAdOpened(M::AdPlacementData& placement) {
    pfAd.ReportAdActivity(platform::backend::AdActivity::Opened, placement);
}

void PlayFabManager::OnRewardedVideoAdStarted(M::AdPlacementData& placement) {
    pfAd.ReportAdActivity(platform::backend::AdActivity::Start, placement);
}

void PlayFabManager::OnRewardedVideoAdEnded(M::AdPlacementData& placement) {
    pfAd.ReportAdActivity(platform::backend::AdActivity::End, placement);
}

void PlayFabManager::OnRewardedVideoAdClosed(M::AdPlacementData& placement) {
    pfAd.ReportAdActivity(platform::backend::AdActivity::Closed, placement);
    // Asked for here as well as after a reward, so an ad that is closed without earning one still
    // brings the timers back.
    pfAzure.ProfileAd(placement);
}

// The ad timers are asked for first; the claim's answer may arrive before or after theirs.
void PlayFabManager::OnRewardedVideoAdRewarded(M::AdPlacementData& placement) {
    pfAzure.ProfileAd(placement);
    pfAd.RewardAdActivity(placement);
}

// ---- online play ----

void PlayFabManager::OnStablePlayerList(int firstIndex, int actorNumber, std::vector<M::RandomPlayer>& players) {
    pfAzure.OnlinePlayerList(firstIndex, actorNumber, players);
}

void PlayFabManager::OnMultiplayerTruckCharacter(const std::string& playFabId, const std::string& truckInstanceId,
                                                 const std::string& characterInstanceId) {
    pfAzure.MultiplayerTruckCharacter(playFabId, truckInstanceId, characterInstanceId);
}

// ---- settings ----

void PlayFabManager::OnUpdateGeneralSettings() { pfSettings.UpdateGeneralSettings(); }

void PlayFabManager::OnUpdateSoundSettings() { pfSettings.UpdateSoundSettings(); }

void PlayFabManager::OnUpdateControlSettings() { pfSettings.UpdateControlSettings(); }

void PlayFabManager::OnUpdateDisplaySettings() { pfSettings.UpdateDisplaySettings(); }

// ---- scenes ----

// Leaving a drive for the menu saves the game calendar; a menu load from the start-up scene does not.
void PlayFabManager::OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance>) {
    // While a load is starting, currentSceneType still holds the scene being left, since
    // OnSceneLoadCompleted is what changes it. GameScene there with MenuScene as the target saves
    // the time; Initialize with the same target does not.
    if (type == JovSceneType::MenuScene && currentSceneType == JovSceneType::GameScene) pfProfile.UpdateTimeProfile();
}

// The scene type is set first: the refreshes read it.
void PlayFabManager::OnSceneLoadCompleted(JovSceneType type) {
    currentSceneType = type;
    pfProfile.RefreshBundleTime();
    pfEconomy.RefreshBundle();
}

void PlayFabManager::Init() {
    // A repeated call does nothing, even while the start-up is still under way. The flag is set
    // before the routine starts because the routine runs up to its first wait inside StartRoutine,
    // and a second Init from there must already find it set.
    if (_isStarted) return;
    _isStarted = true;
    StartRoutine(InitAllRoutine());
}

void PlayFabManager::TestMarkCatalogueLoaded() { pfEconomy.TestMarkLoaded(); }

// Each stage sets its step number, starts its parts and waits until they report ready. The waits
// have no time limit: a part that does not become ready holds the routine there, and StartupStep
// tells where. A value that stays at 1, for example, means the title content has not been read.
engine::Routine PlayFabManager::InitAllRoutine() {
    _startupStep = 0;
    pfAuthentication.Init(this);
    co_await engine::Wait::Until([this] { return pfAuthentication.IsInitialized(); });

    _startupStep = 1;
    pfContent.Init(this);
    co_await engine::Wait::Until([this] { return pfContent.IsInitialized(); });

    _startupStep = 2;
    if (GameManager::Instance) GameManager::Instance->GameUpdateCheck();
    // The instance is tested at each check, so the version manager may also be created after this
    // wait has begun.
    co_await engine::Wait::Until([] { return AppVersionManager::Instance && AppVersionManager::Instance->IsInitialized(); });

    _startupStep = 3;
    // These seven parts start together, but only the economy is waited for here. The other six
    // carry on beside the profile's loading and are collected in the wait of step 5.
    pfEconomy.Init(this);
    pfAzure.Init(this);
    pfSignalR.Init(this);
    pfNotification.Init(this);
    pfAchievement.Init(this);
    pfIAP.Init(this);
    pfAd.Init(this);
    co_await engine::Wait::Until([this] { return pfEconomy.IsInitialized(); });

    _startupStep = 4;
    // The profile starts only once the economy is ready; a part that needs both belongs in the
    // next stage.
    pfProfile.Init(this);
    co_await engine::Wait::Until([this] { return pfProfile.IsInitialized(); });

    _startupStep = 5;
    pfInventory.Init(this);
    pfFriends.Init(this);
    pfSettings.Init(this);
    pfLeaderboard.Init(this);
    // One condition covers the four parts just started and the six left over from step 3, so they
    // may become ready in any order and the slowest decides. A part added to the start-up has to
    // be added here too, or the routine could finish before it is ready.
    co_await engine::Wait::Until([this] {
        return pfInventory.IsInitialized() && pfFriends.IsInitialized() && pfSettings.IsInitialized() &&
               pfAzure.IsInitialized() && pfSignalR.IsInitialized() && pfIAP.IsInitialized() &&
               pfNotification.IsInitialized() && pfAchievement.IsInitialized() && pfAd.IsInitialized() &&
               pfLeaderboard.IsInitialized();
    });

    _startupStep = 6;
    // Read afresh at each call, because the record can be created or replaced while the routine
    // waits. A profile without a general record counts as None.
    const auto state = [this] { return pfProfile.profileGeneral ? pfProfile.profileGeneral->ProfileState : M::ProfileState::None; };
    Events::PlayFab::WaitingProcessClose.Call(false);
    // Raised while IsInitialized is still false: the parts have loaded, but a new account may
    // still have to create its profile. Listeners get the state to tell the cases apart and must
    // not take this event for the end of the start-up.
    Events::PlayFab::OnInitialized.Call(state());
    // A new account stays here until its state becomes Tutorial or Done; an account stored with
    // either state meets the condition at the first check. Capturing `state` by reference works
    // because it lives in the routine's own frame, which is kept across the wait.
    co_await engine::Wait::Until([&] { return state() == M::ProfileState::Tutorial || state() == M::ProfileState::Done; });

    _startupStep = 7;
    // No wait separates this flag from the final step number, so code that runs between the
    // routine's turns finds both set: IsInitialized true and StartupStep 8.
    _isInitialized = true;
    _startupStep = 8;
}

}  // namespace Jov
