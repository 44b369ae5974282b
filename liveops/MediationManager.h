#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// Ad mediation: banner, interstitial and rewarded ads. For now it reports ready at once and keeps the banner's
// state; the ads themselves come with the shop and live operations.
class MediationManager : public engine::Component {
public:
    static inline engine::Ref<MediationManager> Instance;

    void OnCreated() override { Instance = this; }

    // Initialises the ad mediation; ready at once.
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Asks for an interstitial; counts the requests until the ads exist.
    void ShowInterstitial() { ++interstitialRequests; }
    int interstitialRequests = 0;

    void ShowBanner() { _isBannerShowing = true; }
    void HideBanner() { _isBannerShowing = false; }
    bool IsBannerShowing() const { return _isBannerShowing; }

private:
    bool _isInitialized = false;
    bool _isBannerShowing = false;
};

}  // namespace Jov
