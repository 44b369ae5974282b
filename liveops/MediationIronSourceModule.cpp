#include "liveops/MediationIronSourceModule.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/Mediation.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/math/Color.h"
#include "models/profile/AdPlacementData.h"
#include "platform/ads/AdMediation.h"
#include "platform/settings/SdkSettings.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using platform::ads::AdMediation;

namespace {

const platform::SdkSettings& Settings() { return engine::Runtime::Current().System<platform::SdkSettings>(); }

bool OwnsProPack() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend && !backend->pfInventory.inventoryProPackList.empty();
}

}  // namespace

AdMediation& MediationIronSourceModule::Sdk() { return engine::Runtime::Current().System<AdMediation>(); }

void MediationIronSourceModule::Init() {
    AdMediation& sdk = Sdk();
    sdk.SetAppKey(Settings().adAppKey);
    sdk.Init();
    LoadBanner();
}

void MediationIronSourceModule::LoadBanner() {
    engine::Log::Error("Banner : Load ");
    bannerAdUnitId = Settings().bannerAdUnitId;
    Sdk().CreateBanner(bannerAdUnitId, platform::ads::BannerPosition::TopCenter, engine::Color::clear());
    ShowBanner();
}

void MediationIronSourceModule::ShowBanner() {
    if (!OwnsProPack()) Sdk().ShowBanner();
}

void MediationIronSourceModule::HideBanner() {
    Sdk().HideBanner();
    engine::Log::Error("Banner : Destroy ");
}

bool MediationIronSourceModule::IsBannerShowing() const { return Sdk().Banner().visible; }

void MediationIronSourceModule::LoadRewardedVideo() { Sdk().LoadRewardedAd(Settings().rewardedAdUnitId); }

void MediationIronSourceModule::LoadInterstitial() { Sdk().LoadInterstitial(Settings().interstitialAdUnitId); }

void MediationIronSourceModule::ShowRewardedVideo(const M::Shared<M::AdPlacementData>& apd) {
    if (!apd) {
        engine::Log::Warning("ShowRewardedVideo: the backend delivered no placement for this ad; nothing is shown");
        return;
    }
    adPlacementData = apd;
    AdMediation& sdk = Sdk();
    if (sdk.IsRewardedAdReady()) sdk.ShowRewardedAd();
    // Shown or not, the next one is asked for at once.
    LoadRewardedVideo();
}

void MediationIronSourceModule::ShowInterstitial() {
    AdMediation& sdk = Sdk();
    if (sdk.IsInterstitialReady()) sdk.ShowInterstitial();
    LoadInterstitial();
}

// In the order the SDK's callbacks are bound: initialisation, the rewarded unit, the interstitial unit.
void MediationIronSourceModule::AddEvents() {
    AdMediation& sdk = Sdk();
    sdk.onSdkInitializationCompleted.AddListener({this, &MediationIronSourceModule::OnSdkInitializationCompleted});
    sdk.onRewardedClicked.AddListener({this, &MediationIronSourceModule::OnRewardedVideoAdClicked});
    sdk.onRewardedDisplayFailed.AddListener({this, &MediationIronSourceModule::OnRewardedVideoAdShowFailed});
    sdk.onRewardedRewardReceived.AddListener({this, &MediationIronSourceModule::OnRewardedVideoAdRewarded});
    sdk.onInterstitialClicked.AddListener({this, &MediationIronSourceModule::OnInterstitialAdClickedEvent});
    sdk.onInterstitialDisplayFailed.AddListener({this, &MediationIronSourceModule::OnInterstitialAdDisplayFailedEvent});
    sdk.onInterstitialLoadFailed.AddListener({this, &MediationIronSourceModule::OnInterstitialAdLoadFailedEvent});
    sdk.onInterstitialDisplayed.AddListener({this, &MediationIronSourceModule::OnInterstitialAdDisplayedEvent});
}

void MediationIronSourceModule::RemoveEvents() {
    AdMediation& sdk = Sdk();
    sdk.onSdkInitializationCompleted.RemoveListener({this, &MediationIronSourceModule::OnSdkInitializationCompleted});
    sdk.onRewardedClicked.RemoveListener({this, &MediationIronSourceModule::OnRewardedVideoAdClicked});
    sdk.onRewardedDisplayFailed.RemoveListener({this, &MediationIronSourceModule::OnRewardedVideoAdShowFailed});
    sdk.onRewardedRewardReceived.RemoveListener({this, &MediationIronSourceModule::OnRewardedVideoAdRewarded});
    sdk.onInterstitialClicked.RemoveListener({this, &MediationIronSourceModule::OnInterstitialAdClickedEvent});
    sdk.onInterstitialDisplayFailed.RemoveListener({this, &MediationIronSourceModule::OnInterstitialAdDisplayFailedEvent});
    sdk.onInterstitialLoadFailed.RemoveListener({this, &MediationIronSourceModule::OnInterstitialAdLoadFailedEvent});
    sdk.onInterstitialDisplayed.RemoveListener({this, &MediationIronSourceModule::OnInterstitialAdDisplayedEvent});
}

void MediationIronSourceModule::OnSdkInitializationCompleted() {
    _isInitialized = true;
    LoadRewardedVideo();
    LoadInterstitial();
    Events::Mediation::OnInitializationCompleted.Call();
}

// A reward with no placement behind it (none was asked for) names nothing the backend could grant.
void MediationIronSourceModule::OnRewardedVideoAdRewarded(const platform::ads::AdReward&, const platform::ads::AdInfo&) {
    if (adPlacementData) {
        adPlacementData->AdState = M::AdState::Rewarded;
        // The event's handlers may replace the backend client's records; the one rewarded stays alive here.
        const M::Shared<M::AdPlacementData> rewarded = adPlacementData;
        Events::Mediation::OnRewardedVideoAdRewarded.Call(*rewarded);
    } else {
        engine::Log::Warning("OnRewardedVideoAdRewarded: no placement was asked for; the reward is ignored");
    }
    LoadRewardedVideo();
}

}  // namespace Jov
