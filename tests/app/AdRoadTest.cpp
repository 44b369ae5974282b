/*
 * Plays a returning player's visit to the watch-to-earn screen, first with an ad network that has
 * nothing to show and then with one that fills, and checks what the game printed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "engine/Runtime.h"
#include "platform/settings/SdkSettings.h"

namespace {

// A returning player's game whose ad network is set up with the deployment's values, as on a device.
class AdRoadTest : public app_testing::GameRun {
protected:
    void SetUpAdNetwork() {
        auto& settings = runtime().System<platform::SdkSettings>();
        settings.adAppKey = "road-app-key";
        settings.bannerAdUnitId = "banner";
        settings.interstitialAdUnitId = "interstitial";
        settings.rewardedAdUnitId = "rewarded";
    }
    // Counts whole lines, not substrings. The newline put in front lets the first line match, and
    // searching on from one character later leaves the closing newline to open the next match, so
    // two equal lines in a row count as two.
    int Count(const std::string& line) const {
        const std::string text = "\n" + seen.str();
        int count = 0;
        for (auto at = text.find("\n" + line + "\n"); at != std::string::npos; at = text.find("\n" + line + "\n", at + 1))
            ++count;
        return count;
    }
};

TEST_F(AdRoadTest, WithNoAdToFillASlotShowsNothingAndOnceAdsFillAgainTheTapAfterTheLoadShowsOne) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << startFailure << seen.str();
    Restart();
    SetUpAdNetwork();
    ASSERT_TRUE(Run(R"(
wait-screen MainMenu
wait 1
press WatchEarn
wait-screen WatchToEarn
ad-answer nofill
press watch_earn_0_android
wait 1
ad-answer watch
press watch_earn_0_android
wait 1
press watch_earn_0_android
wait-print Congratulations:
)")) << player->failure() << "\n" << seen.str();
    // Three taps, one ad: the tap under nofill must show none.
    EXPECT_EQ(Count("Ad shown: rewarded"), 1) << seen.str();
    EXPECT_EQ(Count("Top bar balances: cash 35,000, diamonds 20"), 1) << seen.str();
    EXPECT_TRUE(Saw("Watch to earn: 0 collected, 1 available, 2 locked, 3 locked")) << seen.str();
}

}  // namespace
