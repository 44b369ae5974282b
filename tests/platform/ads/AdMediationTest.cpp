/*
 * Plays rewarded ads through the engine's AdMediation system and checks which callbacks arrive, in
 * what order and in which frames. The fixture starts the ads system and hooks one recorder to the
 * rewarded callbacks; a test then loads an ad, steps frames, shows it, steps again and compares
 * the recorded names. Nothing arrives without stepping, so each load and show is followed by
 * enough frames for its callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdMediation.h"
#include "support/EngineTest.h"

namespace {

using platform::ads::AdError;
using platform::ads::AdInfo;
using platform::ads::AdKind;
using platform::ads::AdMediation;
using platform::ads::AdReward;

class AdMediationTest : public testing_support::EngineTest {
protected:
    // Listeners are added only after initialization is done, so the record starts with the first
    // load.
    void SetUp() override {
        ads.SetAppKey("app-key");
        ads.Init();
        ASSERT_TRUE(StepUntil([&] { return ads.IsInitialized(); }));
        // Each callback notes its name, the frame it came in and whether it came on the test's thread.
        auto note = [this](std::string name) {
            // The three records are written together, so heard[i] and frames[i] describe the same
            // callback as long as a test clears neither.
            heard.push_back(name);
            frames.push_back(runtime().TimeData().frameCount);
            // Once false it stays false, so a single callback on another thread fails the check at
            // the end.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        };
        ads.onRewardedLoaded.AddListener([=](const AdInfo&) { note("loaded"); });
        ads.onRewardedLoadFailed.AddListener([=](const AdError&) { note("loadFailed"); });
        ads.onRewardedOpened.AddListener([=](const AdInfo&) { note("opened"); });
        ads.onRewardedStarted.AddListener([=](const AdInfo&) { note("started"); });
        ads.onRewardedDisplayFailed.AddListener([=](const AdError&, const AdInfo&) { note("displayFailed"); });
        ads.onRewardedRewardReceived.AddListener([=](const AdReward&, const AdInfo&) { note("reward"); });
        ads.onRewardedEnded.AddListener([=](const AdInfo&) { note("ended"); });
        ads.onRewardedClosed.AddListener([=](const AdInfo&) { note("closed"); });
    }

    AdMediation& ads = runtime().System<AdMediation>();
    std::vector<std::string> heard;
    std::vector<std::int64_t> frames;
    // Taken while the fixture is built, on the thread that also runs the test body.
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

TEST_F(AdMediationTest, ARewardedAdWithFillPlaysItsStepsInLaterFramesOnTheMainThread) {
    ads.SetLoadLatency(0.5);
    ads.LoadRewardedAd("rewarded-unit");
    // 0.4 seconds is short of the 0.5 set as load latency, so the ad must not be ready yet.
    StepSeconds(0.4);
    EXPECT_FALSE(ads.IsRewardedAdReady());
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedAdReady(); }));

    const auto shownIn = runtime().TimeData().frameCount;
    ads.ShowRewardedAd();
    EXPECT_FALSE(ads.IsRewardedAdReady());  // consumed
    Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "started", "reward", "ended", "closed"}));
    // Strictly greater: two callbacks in the same frame fail. The loop starts at 1 because each
    // entry is compared with the one before it.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]) << heard[i];
    // Entry 0 is "loaded", which came before the show, so entry 1, "opened", is the first that the
    // show caused. It must come in a later frame than the call itself.
    EXPECT_GT(frames[1], shownIn);
    EXPECT_TRUE(onMainThread);
}

TEST_F(AdMediationTest, RewardedAdsEndAsScripted) {
    struct Case {
        const char* what;
        std::function<void(AdMediation&)> script;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"no fill", [](AdMediation& a) { a.SetNoFill(AdKind::Rewarded, true); }, {"loadFailed"}},
        {"skipped", [](AdMediation& a) { a.SkipNextReward(); }, {"loaded", "opened", "started", "ended", "closed"}},
        {"display failed", [](AdMediation& a) { a.FailNextShow(AdKind::Rewarded); }, {"loaded", "displayFailed"}},
    };
    for (const Case& c : cases) {
        // Only the names are cleared; frames keeps growing over the rounds, so its indexes no
        // longer match here.
        heard.clear();
        // Undoes the first case, whose no-fill setting would otherwise stop the later cases from
        // loading.
        ads.SetNoFill(AdKind::Rewarded, false);
        c.script(ads);
        ads.LoadRewardedAd("rewarded-unit");
        Step(3);
        ads.ShowRewardedAd();  // does nothing when nothing loaded
        Step(10);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
    // Three rounds but two shows: the round without fill had nothing to show, while the ad whose
    // display failed still counts.
    EXPECT_EQ(ads.ShowCount(AdKind::Rewarded), 2);
}

}  // namespace
