#pragma once

#include <string>
#include <vector>

namespace content::play {

// Rewarded ads as the script runner plays them, until the ad screens and the ad module exist: a watched
// video is reported the way the ad module reports one that granted its reward.
class AdCommands {
public:
    // Marks the ad part's record of the placement rewarded and raises Mediation.OnRewardedVideoAdRewarded
    // with it. Returns "" once the event is raised, else why it could not be (with the names the part holds).
    static std::string WatchAd(const std::string& placementName);

    // What the player sees after an ad: the balances, then the watch-to-earn state of the profile.
    static std::vector<std::string> Printout();
};

}  // namespace content::play
