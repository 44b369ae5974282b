#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/PF_Achievement.h"
#include "backend/PF_Ad.h"
#include "backend/PF_Authentication.h"
#include "backend/PF_Azure.h"
#include "backend/PF_Content.h"
#include "backend/PF_Economy.h"
#include "backend/PF_Friends.h"
#include "backend/PF_IAP.h"
#include "backend/PF_Inventory.h"
#include "backend/PF_Leaderboard.h"
#include "backend/PF_Notification.h"
#include "backend/PF_Profile.h"
#include "backend/PF_SignalR.h"
#include "backend/PF_Settings.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "world/JovSceneType.h"

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
struct CustomizeInventoryShop;
struct CustomizePurchaseShop;
struct JovCurrency;
struct MissionData;
struct RandomPlayer;
struct ViolationCount;
enum class AchievementType : int;
enum class CityType : int;
enum class SocialMediaType : int;
}  // namespace MAVO3::Server::Domain::Models

namespace engine {
class Transform;
}  // namespace engine

namespace Jov {

struct GooglePurchase;

// The backend client: the game's copy of the player's backend state, reached through `Instance`. Its parts
// are created with it and live as long as it; its bus handlers stay for the life of the process.
class PlayFabManager : public engine::Component {
public:
    static inline engine::Ref<PlayFabManager> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override {}
    void OnStarted() override { currentSceneType = JovSceneType::Initialize; }

    // Starts the backend start-up. Its first step, the automatic sign-in, runs inside this call.
    void Init();
    // True once the backend start-up has finished.
    bool IsInitialized() const { return _isInitialized; }
    // Which step of the start-up routine is running (-1 before Init, 8 once it has ended).
    int StartupStep() const { return _startupStep; }

    // Refreshes the profile's ad record of one placement (the watch-to-earn panel, after its ad).
    void ResetWatchToEarnData(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);

    // Runs a part's own reading routine on this component.
    engine::RoutineHandle Host(engine::Routine routine) { return StartRoutine(std::move(routine)); }

    PF_Authentication* GetPfAuthentication() { return &pfAuthentication; }
    PF_Settings* GetPfSettings() { return &pfSettings; }
    PF_Profile* GetPfProfile() { return &pfProfile; }
    PF_Inventory* GetPfInventory() { return &pfInventory; }
    PF_Friends* GetPfFriends() { return &pfFriends; }
    PF_Economy* GetPfEconomy() { return &pfEconomy; }
    PF_Content* GetPfContent() { return &pfContent; }
    PF_Azure* GetPfAzure() { return &pfAzure; }
    PF_SignalR* GetPfSignalR() { return &pfSignalR; }
    PF_Ad* GetPfAd() { return &pfAd; }
    PF_Achievement* GetPfAchievement() { return &pfAchievement; }
    PF_Leaderboard* GetPfLeaderboard() { return &pfLeaderboard; }

    PF_Authentication pfAuthentication;
    PF_Economy pfEconomy;
    PF_Content pfContent;
    PF_Azure pfAzure;
    PF_SignalR pfSignalR;
    PF_Notification pfNotification;
    PF_Achievement pfAchievement;
    PF_IAP pfIAP;
    PF_Ad pfAd;
    PF_Profile pfProfile;
    PF_Inventory pfInventory;
    PF_Friends pfFriends;
    PF_Settings pfSettings;
    PF_Leaderboard pfLeaderboard;
    JovSceneType currentSceneType = JovSceneType::None;

    // For tests of the start-up's callers that run without a backend: the catalogue counts as loaded (with
    // what a real load announces), and the whole backend start-up as finished.
    void TestMarkCatalogueLoaded();
    void TestMarkStartupFinished() { _isInitialized = true; }

private:
    engine::Routine InitAllRoutine();

    // The bus command map: each handler only starts its part operation; answers come back as events.
    // Accounts and profile creation.
    void OnLoginWithGuest() { pfAuthentication.LoginWithGuest(); }
    void OnGoogleLoggedIn(const std::string& code) { pfAuthentication.LoginWithGoogle(code); }
    void OnFacebookLoggedIn(const std::string& token) { pfAuthentication.LoginWithFacebook(token); }
    void OnGoogleLink(const std::string& code) { pfAuthentication.LinkGoogleAccount(code); }
    void OnContactEMail(const std::string& email) { pfAuthentication.AddOrUpdateContactEmail(email); }
    void OnCreateProfile();
    void OnDeleteAccount();
    // Profile records and drives.
    void OnAchievementCompleted(MAVO3::Server::Domain::Models::AchievementType type);
    void OnUpgradeProfileAchievement();
    void OnProfileFavoriteTruckSelect(const std::string& itemId);
    void OnTruckSelected(const std::string& truckInstanceId);
    void OnDriveSelected(MAVO3::Server::Domain::Models::MissionData& missionData);
    void OnStartFreeDrive();
    void OnFreeTravel(MAVO3::Server::Domain::Models::CityType cityType);
    void OnRefreshMissionData();
    void OnBackMenuScene();
    void OnAutoSaveGame();
    void OnAutoSaveTime();
    void OnEnteredSmallTriggerArea(bool entered, engine::Transform* area, int);
    void OnMailRead(std::vector<std::string>& readList);
    void OnSocialMediaFollow(MAVO3::Server::Domain::Models::SocialMediaType type);
    void OnVipFill(int increase) { pfAzure.VipFill(increase); }
    void OnDailyLoginRewardClaim() { pfAzure.DailyLoginClaim(); }
    void OnViolationCheck(MAVO3::Server::Domain::Models::ViolationCount& currentData,
                          MAVO3::Server::Domain::Models::ViolationCount& newData);
    void OnLocalPlayerJoinedRoom();
    // Purchases with game currency and store receipts.
    void OnPurchase(const std::string& purchaseItemId, MAVO3::Server::Domain::Models::JovCurrency& price);
    void OnValidateGooglePlayPurchase(GooglePurchase& receipt, const std::string& currencyCode, std::uint32_t purchasePrice);
    void OnValidateIOSReceipt(const std::string& payload, const std::string& currencyCode, int purchasePrice);
    // Trucks and customisation.
    void OnEngineUpgrade() { pfAzure.MyTrucksEngineUpgrade(); }
    void OnTurboUpgrade() { pfAzure.MyTrucksTurboUpgrade(); }
    void OnTireUpgrade() { pfAzure.MyTrucksTireUpgrade(); }
    void OnGearboxUpgrade() { pfAzure.MyTrucksGearboxUpgrade(); }
    void OnSuspensionUpgrade() { pfAzure.MyTrucksSuspensionUpgrade(); }
    void OnFuelTankUpgrade() { pfAzure.MyTrucksFuelTankUpgrade(); }
    void OnTruckTuningStanceData(const std::string& height, const std::string& camber) {
        pfAzure.MyTruckTuningStanceData(height, camber);
    }
    void OnUseCustomizeInventoryShop(MAVO3::Server::Domain::Models::CustomizeInventoryShop& shop);
    void OnBuyAndUseCustomizePurchaseShop(MAVO3::Server::Domain::Models::CustomizePurchaseShop& shop);
    void OnTruckDataControl(const std::string& itemInstanceId) { pfAzure.TruckDataControl(itemInstanceId); }
    // Settings.
    void OnUpdateGeneralSettings();
    void OnUpdateSoundSettings();
    void OnUpdateControlSettings();
    // The driving screen's display record (the pause menu's button size).
    void OnUpdateDisplaySettings();
    // Ads: the mediation's start needs nothing from the backend; each stage of a rewarded ad is reported,
    // and a closed or rewarded ad brings the profile's ad timers back.
    void OnMediationInitializationCompleted() {}
    void OnRewardedVideoAdOpened(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnRewardedVideoAdStarted(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnRewardedVideoAdEnded(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnRewardedVideoAdClosed(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    void OnRewardedVideoAdRewarded(MAVO3::Server::Domain::Models::AdPlacementData& placement);
    // Online play.
    void OnStablePlayerList(int firstIndex, int actorNumber, std::vector<MAVO3::Server::Domain::Models::RandomPlayer>& players);
    void OnMultiplayerTruckCharacter(const std::string& playFabId, const std::string& truckInstanceId,
                                     const std::string& characterInstanceId);
    // Scenes and push.
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnAndroidDeviceToken(const std::string& token) { pfNotification.AndroidDevicePushNotificationRegistration(token); }
    void OnAppleDeviceToken(const std::string& token) { pfNotification.RegisterForIOSPushNotification(token); }

    bool _isInitialized = false;
    bool _isStarted = false;
    bool _eventsAdded = false;
    int _startupStep = -1;
};

}  // namespace Jov
