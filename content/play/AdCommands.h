#pragma once

#include <string>
#include <vector>

namespace content::play {

// Rewarded ads and the ad network's answers as the script runner plays them.
class AdCommands {
public:
    // Asks for the rewarded ad of the ad part's placement of that name the way its screen does: a
    // watch-to-earn slot's index, the lucky wheel's video, or the pro pack's video, through the ad rules and
    // the ad network. Returns "" once asked, else why it could not be (with the names the part holds).
    static std::string WatchAd(const std::string& placementName);

    // How the ad network answers from now on: "watch" fills every request and the player watches each
    // rewarded ad to its end; "skip" the same, but the player closes the next rewarded ad before its reward;
    // "nofill" drops the ads loaded and finds no ad for any request, until another answer.
    static void AdAnswer(const std::string& answer);

    // What the player sees after an ad: the balances, then the watch-to-earn state of the profile.
    static std::vector<std::string> Printout();
};

}  // namespace content::play
