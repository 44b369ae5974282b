/*
 * Decides when an interstitial may interrupt the player and which placement a rewarded ad counts
 * for, leaving the SDK work to the module. OnFrame advances one clock, noAdTime, which
 * ShowInterstitial and the scene-load handler both test and reset, so a slot used by one delays
 * the other. Rewarded requests come as bus events or through ProPackStartVideo, take a record from
 * the backend client and hand it on without looking at the clock. OnCreated has to run before
 * Init, since it finds or adds the module that Init starts.
 */
#include "liveops/MediationManager.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UICommon.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "liveops/MediationIronSourceModule.h"
#include "models/profile/AdPlacementData.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Any of these means the player paid not to see interstitials.
bool OwnsNoAdsOffer() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return false;
    const PF_Inventory& inventory = backend->pfInventory;
    return !inventory.inventoryBoostNoAdsList.empty() || !inventory.inventoryProPackList.empty() ||
           !inventory.inventorySpecialOfferList.empty();
}

// The passing requests after which the remove-ads offer opens.
bool OpensRemoveAdsOffer(int passingRequests) {
    // Expects the count after it was raised: the first passing request gives 1 and opens the
    // offer, the second and third do not, the fourth does, and past the fifteenth none does.
    return passingRequests == 1 || passingRequests == 4 || passingRequests == 8 || passingRequests == 15;
}

}  // namespace

void MediationManager::OnCreated() {
    Instance = this;
    // A module already assigned is kept, then one on the same object is taken, and only then is a
    // new one added; a second module would bind to the same SDK callbacks.
    if (!mediationIronSourceModule) mediationIronSourceModule = gameObject().Get<MediationIronSourceModule>();
    if (!mediationIronSourceModule) mediationIronSourceModule = gameObject().Add<MediationIronSourceModule>();
}

void MediationManager::OnFrame() { noAdTime += static_cast<float>(engine::Time::frameDelta()); }

void MediationManager::AddEvents() {
    _hooks.Add(Events::UICommon::WatchToEarn, {this, &MediationManager::OnWatchToEarn});
    _hooks.Add(Events::UICommon::LuckyWheelVideo, {this, &MediationManager::OnLuckyWheel});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &MediationManager::OnSceneLoadCompletedInterstitial});
}

void MediationManager::RemoveEvents() { _hooks.RemoveAll(); }

void MediationManager::Init() {
    if (mediationIronSourceModule) mediationIronSourceModule->Init();
    _isInitialized = true;
}

void MediationManager::ShowBanner() {
    if (mediationIronSourceModule) mediationIronSourceModule->ShowBanner();
    engine::Log::Error("Banner : Show ");
}

void MediationManager::HideBanner() {
    engine::Log::Error("Banner : Hide ");
    if (mediationIronSourceModule) mediationIronSourceModule->HideBanner();
}

bool MediationManager::IsBannerShowing() const {
    return mediationIronSourceModule && mediationIronSourceModule->IsBannerShowing();
}

void MediationManager::ShowInterstitial() {
    ++interstitialRequests;
    // The gap must be exceeded, so a request at exactly 80 s is refused. A refusal leaves the
    // clock running, and a later request can still pass.
    if (noAdTime <= kInterstitialGapSeconds) return;
    if (OwnsNoAdsOffer()) return;
    if (mediationIronSourceModule) mediationIronSourceModule->ShowInterstitial();
    // The request passed whether or not an ad was there to show.
    isFirstLoad = true;
    noAdTime = 0;
    ++howManyTimesAdShown;
    // The count has already moved on, so if its fourth step comes without a gameplay UI, that
    // offer is skipped rather than postponed.
    if (UIManagerGamePlay* gameplay = UIManagerGamePlay::Instance.get()) {
        gameplay->gameplayAdTime = 0;
        if (OpensRemoveAdsOffer(howManyTimesAdShown)) StartRoutine(OpenRemoveAdsPanel());
    }
}

// The offer belongs to the drive it was earned on: a drive left within the two seconds shows none.
engine::Routine MediationManager::OpenRemoveAdsPanel() {
    co_await engine::Wait::GameSeconds(kRemoveAdsDelaySeconds);
    // Looked up after the wait instead of being carried across it, as the gameplay UI may have
    // gone or changed by then.
    UIManagerGamePlay* gameplay = UIManagerGamePlay::Instance.get();
    if (gameplay && gameplay->removeAdsPanel) gameplay->removeAdsPanel->SetActive(true);
}

void MediationManager::OnSceneLoadCompletedInterstitial(JovSceneType sceneType, engine::LoadHandle<engine::SceneInstance>) {
    const GameManager* game = GameManager::Instance.get();
    if ((game && game->onlineMode) || noAdTime <= kSceneLoadGapSeconds) return;
    if (OwnsNoAdsOffer()) return;
    // While isFirstLoad is still false, a menu load shows nothing but uses up the slot. With the
    // clock at 25 s, the first menu load only sets the flag and resets the clock; another one 30 s
    // later shows an ad. A game-scene load ignores the flag.
    const bool show = sceneType == JovSceneType::GameScene || (sceneType == JovSceneType::MenuScene && isFirstLoad);
    if (show && mediationIronSourceModule) mediationIronSourceModule->ShowInterstitial();
    isFirstLoad = true;
    noAdTime = 0;
}

void MediationManager::OnWatchToEarn(int index) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    M::Shared<M::AdPlacementData> placement;
    if (backend && backend->pfAd.watchToEarnAdData.adPlacementDataList) {
        for (const auto& listed : *backend->pfAd.watchToEarnAdData.adPlacementDataList) {
            // Matched by the record's own Index, not by its position in the list, and the first
            // match wins. Without a match the placement stays null, which the module answers with
            // a warning and no ad.
            if (listed && listed->Index == index) {
                placement = listed;
                break;
            }
        }
    }
    if (mediationIronSourceModule) mediationIronSourceModule->ShowRewardedVideo(placement);
}

void MediationManager::OnLuckyWheel() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (mediationIronSourceModule) mediationIronSourceModule->ShowRewardedVideo(backend ? backend->pfAd.luckyWheelAdData : nullptr);
}

void MediationManager::ProPackStartVideo() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (mediationIronSourceModule) mediationIronSourceModule->ShowRewardedVideo(backend ? backend->pfAd.proPackData : nullptr);
}

}  // namespace Jov
