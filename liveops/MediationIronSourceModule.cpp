/*
 * Drives the ad-mediation SDK: requests go out through Sdk(), and answers come back through the
 * listeners that Bind attaches. Init starts the SDK and creates the banner, while the full-screen
 * ads are first requested when the SDK reports that it has started. Later show calls and callbacks
 * ask for the next ad ahead of need. ShowRewardedVideo keeps the placement in adPlacementData,
 * where the reward callback finds it, marks it and passes it to the event bus. Bind has to run
 * before the SDK answers, or the completion callback and the first loads are missed.
 */
#include "liveops/MediationIronSourceModule.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/Mediation.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/math/Color.h"
#include "engine/ui/UIEvent.h"
#include "models/profile/AdPlacementData.h"
#include "liveops/ConsentPreferences.h"
#include "platform/ads/AdMediation.h"
#include "platform/settings/SdkSettings.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using platform::ads::AdMediation;

namespace {

const platform::SdkSettings& Settings() { return engine::Runtime::Current().System<platform::SdkSettings>(); }

// With no backend client this answers false, so the banner is shown rather than held back.
bool OwnsProPack() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend && !backend->pfInventory.inventoryProPackList.empty();
}

}  // namespace

AdMediation& MediationIronSourceModule::Sdk() { return engine::Runtime::Current().System<AdMediation>(); }

void MediationIronSourceModule::Init() {
    AdMediation& sdk = Sdk();
    sdk.SetAppKey(Settings().adAppKey);
    // The player's kept privacy choices go to the SDK before it starts serving ads.
    ConsentPreferences::RestoreToSdk();
    sdk.Init();
    LoadBanner();
}

void MediationIronSourceModule::LoadBanner() {
    engine::Log::Error("Banner : Load ");
    bannerAdUnitId = Settings().bannerAdUnitId;
    Sdk().CreateBanner(bannerAdUnitId, platform::ads::BannerPosition::TopCenter, engine::Color::clear());
    // Goes through the ownership check, so for a pro-pack owner the banner is created but not
    // shown.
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
    // Stored before the ad starts, because the reward callback takes the placement from here and
    // not from its own arguments. It is replaced even when no ad is ready.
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

namespace {

// On removal the handler is a newly built delegate, so it has to match the added one by object and
// method.
template <class... Args>
void Wire(engine::UIEvent<Args...>& callback, engine::Delegate<Args...> handler, bool bound) {
    if (bound)
        callback.AddListener(std::move(handler));
    else
        callback.RemoveListener(handler);
}

}  // namespace

// In the order the SDK's callbacks are bound: initialisation, the rewarded unit, the interstitial unit.
void MediationIronSourceModule::Bind(bool bound) {
    using Module = MediationIronSourceModule;
    // One list serves both directions, so a callback added here is also released on disabling; a
    // listener left behind would keep calling into a disabled module.
    AdMediation& sdk = Sdk();
    Wire(sdk.onSdkInitializationCompleted, {this, &Module::OnSdkInitializationCompleted}, bound);
    Wire(sdk.onRewardedClicked, {this, &Module::OnRewardedVideoAdClicked}, bound);
    Wire(sdk.onRewardedDisplayFailed, {this, &Module::OnRewardedVideoAdShowFailed}, bound);
    Wire(sdk.onRewardedRewardReceived, {this, &Module::OnRewardedVideoAdRewarded}, bound);
    Wire(sdk.onInterstitialClicked, {this, &Module::OnInterstitialAdClickedEvent}, bound);
    Wire(sdk.onInterstitialDisplayFailed, {this, &Module::OnInterstitialAdDisplayFailedEvent}, bound);
    Wire(sdk.onInterstitialLoadFailed, {this, &Module::OnInterstitialAdLoadFailedEvent}, bound);
    Wire(sdk.onInterstitialDisplayed, {this, &Module::OnInterstitialAdDisplayedEvent}, bound);
}

void MediationIronSourceModule::OnSdkInitializationCompleted() {
    _isInitialized = true;
    // The event goes out last, so its handlers run with the flag set and both loads already
    // requested.
    LoadRewardedVideo();
    LoadInterstitial();
    Events::Mediation::OnInitializationCompleted.Call();
}

// A reward with no placement behind it (none was asked for) names nothing the backend could grant.
void MediationIronSourceModule::OnRewardedVideoAdRewarded(const platform::ads::AdReward&, const platform::ads::AdInfo&) {
    if (adPlacementData) {
        // Set ahead of the event, so that handlers already find the placement marked as rewarded.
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
