#pragma once

#include <string>

#include "engine/Component.h"
#include "models/Nullable.h"

namespace platform::ads {
class AdMediation;
struct AdError;
struct AdInfo;
struct AdReward;
}  // namespace platform::ads

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

// The one component that talks to the ad-mediation SDK: it starts the SDK with the deployment's app key,
// creates the banner and shows or hides it, keeps one interstitial and one rewarded ad loaded, shows them,
// and turns the SDK's callbacks into bus events.
//
// Guarantees:
// - No retry waits: every load failure, display failure and display of an interstitial, and every display
//   failure and reward of a rewarded ad, asks the SDK at once for the next ad of that unit.
// - A reward reaches the game only as Mediation.OnRewardedVideoAdRewarded with the placement the player
//   asked for; the backend client claims it. A reward with no placement asked for is dropped with a warning.
// - Nothing about the placement or the player goes to the SDK but the kept consent and age-gate choices
//   (ConsentPreferences), handed over before the SDK starts; the app key and the unit ids are read from the
//   deployment's settings and never logged.
class MediationIronSourceModule : public engine::Component {
public:
    void OnEnabled() override { Bind(true); }
    void OnDisabled() override { Bind(false); }

    // Sets the SDK's app key, starts the SDK (it answers later) and creates the banner.
    void Init();
    // True once the SDK reported the end of its initialisation.
    bool IsInitialized() const { return _isInitialized; }

    // Creates the banner at the top centre on a clear background and shows it. The banner's callbacks are
    // not listened to: a banner that does not load is simply not there.
    void LoadBanner();
    // Shows the banner unless the player owns a pro pack; a no-ads boost or a special offer leaves it up.
    void ShowBanner();
    // Hides the banner; it stays created.
    void HideBanner();
    // Whether the banner is on the screen now.
    bool IsBannerShowing() const;

    void LoadRewardedVideo();
    void LoadInterstitial();
    // Keeps the placement for the reward and shows a loaded rewarded ad, asking for the next one at once;
    // with none loaded it only asks for one. The request is not kept: the player asks again. A placement the
    // backend never delivered (none) shows nothing and replaces nothing.
    void ShowRewardedVideo(const MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData>& apd);
    // Shows a loaded interstitial and asks for the next one; with none loaded it only asks for one.
    void ShowInterstitial();

    // The placement of the rewarded ad asked for last, shared with the backend client's ad part: marking it
    // rewarded marks the cached placement too.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> adPlacementData;
    // The banner's unit id, stored as the banner is created.
    std::string bannerAdUnitId;

private:
    static platform::ads::AdMediation& Sdk();
    // Binds the SDK's callbacks to the handlers below, or unbinds them.
    void Bind(bool bound);

    void OnSdkInitializationCompleted();
    void OnRewardedVideoAdClicked(const platform::ads::AdInfo&) {}
    void OnRewardedVideoAdShowFailed(const platform::ads::AdError&, const platform::ads::AdInfo&) { LoadRewardedVideo(); }
    void OnRewardedVideoAdRewarded(const platform::ads::AdReward&, const platform::ads::AdInfo&);
    void OnInterstitialAdClickedEvent(const platform::ads::AdInfo&) {}
    void OnInterstitialAdDisplayFailedEvent(const platform::ads::AdError&, const platform::ads::AdInfo&) { LoadInterstitial(); }
    void OnInterstitialAdLoadFailedEvent(const platform::ads::AdError&) { LoadInterstitial(); }
    void OnInterstitialAdDisplayedEvent(const platform::ads::AdInfo&) { LoadInterstitial(); }

    bool _isInitialized = false;
};

}  // namespace Jov
