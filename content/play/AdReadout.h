#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Component.h"

namespace platform::ads {
struct AdError;
struct AdInfo;
}  // namespace platform::ads

namespace content::play {

// The ads a player sees, as the script runner prints them: "Ad shown: interstitial" and "Ad shown: rewarded"
// for each ad the ad network shows, and "Remove-ads offer shown" as the drive's remove-ads offer comes up.
// Lives across scene loads with the runner.
class AdReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

    // While held, nothing is told; what was shown meanwhile is told once the hold ends. A command that
    // plays an ad prints its own answer first.
    void Hold(bool held) { _held = held; }
    // Rewarded ads the network has finished with (closed, or failed to display) in this run.
    int RewardedAdsEnded() const { return _rewardedEnded; }

private:
    void OnRewardedClosed(const platform::ads::AdInfo&) { ++_rewardedEnded; }
    void OnRewardedDisplayFailed(const platform::ads::AdError&, const platform::ads::AdInfo&) { ++_rewardedEnded; }

    bool _held = false;
    int _rewardedEnded = 0;
    // What was told last: the network's show counts and whether the offer was up.
    int _interstitials = 0;
    int _rewarded = 0;
    bool _offerShown = false;
};

}  // namespace content::play
