#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "world/JovSceneType.h"

namespace Jov {

class MediationIronSourceModule;

// The ad rules above the ad module: when an interstitial may show, the remove-ads offer, the banner, and
// which backend placement a rewarded ad is watched for.
//
// Guarantees:
// - An interstitial passes only more than 80 s of game time after the last one that passed (or the last
//   eligible scene-load start), and never for a player owning a no-ads boost, a pro pack or a special offer.
//   Pausing stops that clock. A scene-load start shows one more than 20 s after the last, never online, and
//   never for the first menu load of a run.
// - Rewarded ads have no time, count or ownership rule; the reward goes to the backend client, which alone
//   grants it.
// - Nothing here is stored: every run starts with no ad shown.
class MediationManager : public engine::Component {
public:
    static inline engine::Ref<MediationManager> Instance;

    // The interstitial gap and the scene-load gap, in seconds of game time.
    static constexpr float kInterstitialGapSeconds = 80;
    static constexpr float kSceneLoadGapSeconds = 20;
    // The remove-ads offer comes this long after the passing request that opens it.
    static constexpr float kRemoveAdsDelaySeconds = 2;

    // Publishes the instance and takes the ad module beside it; a manager placed alone brings its own.
    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }
    // The gap since the last interstitial grows with game time.
    void OnFrame() override;

    // Starts the ad module and is ready at once; the SDK finishes its own start later.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // An interstitial if the rules let one through. Every call counts in `interstitialRequests`.
    void ShowInterstitial();
    // Requests for an interstitial so far, passing the rules or not.
    int interstitialRequests = 0;

    void ShowBanner();
    void HideBanner();
    bool IsBannerShowing() const;

    // The pro pack screen's video button: a rewarded ad for the pro-pack placement.
    void ProPackStartVideo();
    // Two seconds of game time after a passing request in the game scene, the gameplay UI's remove-ads offer.
    engine::Routine OpenRemoveAdsPanel();

    engine::Ref<MediationIronSourceModule> mediationIronSourceModule;
    // True once the first interstitial request passed or an eligible scene-load start was handled.
    bool isFirstLoad = false;
    // Game time since the last passing request or eligible scene-load start.
    float noAdTime = 0;
    // Passing interstitial requests of this run.
    int howManyTimesAdShown = 0;

private:
    void AddEvents();
    void RemoveEvents();
    void OnWatchToEarn(int index);
    void OnLuckyWheel();
    // Runs when a scene load starts, whatever the name says.
    void OnSceneLoadCompletedInterstitial(JovSceneType sceneType, engine::LoadHandle<engine::SceneInstance> handle);

    bool _isInitialized = false;
    EventHooks _hooks;
};

}  // namespace Jov
