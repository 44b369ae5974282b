#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/UICommon.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "liveops/MediationIronSourceModule.h"
#include "liveops/MediationManager.h"
#include "models/inventory/InventoryBoostNoAds.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventorySpecialOffer.h"
#include "models/profile/AdPlacementData.h"
#include "platform/ads/AdMediation.h"
#include "platform/settings/SdkSettings.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace mediation_manager_test {

namespace M = MAVO3::Server::Domain::Models;
using platform::ads::AdKind;
using platform::ads::AdMediation;

// The deployment's values, each of which must stay out of every log line.
constexpr const char* kAppKey = "AppKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefgh";
constexpr const char* kBannerId = "b0b1b2b3b4b5b6b7";
constexpr const char* kInterstitialId = "i0i1i2i3i4i5i6i7";
constexpr const char* kRewardedId = "r0r1r2r3r4r5r6r7";

// The rewards the ad module reports on the bus, by placement name.
class RewardsHeard : public engine::Component {
public:
    void OnEnabled() override {
        // Bound to a member function instead of a lambda. OnDisabled removes it again, so the bus
        // keeps no handler to a component that is switched off.
        _hooks.Add(Jov::Events::Mediation::OnRewardedVideoAdRewarded, {this, &RewardsHeard::OnRewarded});
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<std::string> rewarded;

private:
    // Writes down the placement's state at the moment of the event. A reward announced before its
    // record is marked would read "not marked", even if the mark came right after.
    void OnRewarded(M::AdPlacementData& placement) {
        rewarded.push_back(placement.PlacementName.value_or("") +
                           (placement.AdState == M::AdState::Rewarded ? " rewarded" : " not marked"));
    }
    Jov::EventHooks _hooks;
};

// The ad rules on the start-up's root with their module, the ad network started with the deployment's
// values, and a backend client whose inventory says what the player owns. No game scene unless a test adds
// one.
class MediationManagerTest : public testing_support::EngineTest {
protected:
    // The settings must be filled in before Init, which starts the network with them. Checks here
    // are EXPECTs because an ASSERT returns from its function and can't be used in a constructor.
    MediationManagerTest() {
        auto& settings = runtime().System<platform::SdkSettings>();
        settings.adAppKey = kAppKey;
        settings.bannerAdUnitId = kBannerId;
        settings.interstitialAdUnitId = kInterstitialId;
        settings.rewardedAdUnitId = kRewardedId;
        engine::GameObject* root = NewObject("GameManager");
        game = root->Add<Jov::GameManager>();
        // The game manager and the backend client are switched off: the tests only read and set
        // their data, such as onlineMode and the inventory.
        game->setEnabled(false);
        backend = root->Add<Jov::PlayFabManager>();
        backend->setEnabled(false);
        heard = root->Add<RewardsHeard>();
        mediation = root->Add<Jov::MediationManager>();
        mediation->Init();
        EXPECT_TRUE(mediation->IsInitialized()) << "ready at once, before the network";
        // The manager is ready as soon as Init returns, its network module only once the network
        // has answered. The same check is turned round after the wait below.
        EXPECT_FALSE(mediation->mediationIronSourceModule->IsInitialized());
        EXPECT_TRUE(StepUntil([&] { return ads.IsInterstitialReady() && ads.IsRewardedAdReady(); }));
        EXPECT_TRUE(mediation->mediationIronSourceModule->IsInitialized());
    }

    // A game scene's UI manager with its remove-ads offer, switched off.
    void EnterGameScene() {
        engine::GameObject* canvas = NewObject("GamePlayCanvas");
        gameplay = canvas->Add<Jov::UIManagerGamePlay>();
        // Panels are real objects under the canvas, since the manager's offer is judged by whether
        // removeAdsPanel is active. It starts switched off, so an active panel means that the
        // offer was opened.
        gameplay->gameplayParent = engine::GameObject::Create("GamePlayPanel", canvas);
        gameplay->removeAdsPanel = engine::GameObject::Create("RemoveAdsPanel", canvas);
        gameplay->removeAdsPanel->SetActive(false);
    }

    // A request made when the gap has run out, with an ad loaded, and whether it showed the ad.
    bool PassingRequest() {
        // Rules out a missing ad as the reason for a refusal. It is an EXPECT because the function
        // returns a value, which ASSERT doesn't allow.
        EXPECT_TRUE(StepUntil([&] { return ads.IsInterstitialReady(); }));
        // Sets the gap's clock directly instead of stepping through it: one second past the gap,
        // because the gap itself is not yet enough.
        mediation->noAdTime = Jov::MediationManager::kInterstitialGapSeconds + 1;
        return Request();
    }
    bool Request() {
        // Judges by the network's own count, so true means that an ad really went up and not
        // merely that the manager counted the request.
        const int shown = ads.ShowCount(AdKind::Interstitial);
        mediation->ShowInterstitial();
        return ads.ShowCount(AdKind::Interstitial) > shown;
    }

    // Bound by its initialiser, which runs before the constructor's body. That body already uses
    // it to wait for the loads.
    AdMediation& ads = runtime().System<AdMediation>();
    Jov::GameManager* game = nullptr;
    Jov::PlayFabManager* backend = nullptr;
    RewardsHeard* heard = nullptr;
    Jov::MediationManager* mediation = nullptr;
    Jov::UIManagerGamePlay* gameplay = nullptr;
};

// Makes four requests: one at the start, one past the gap, one at exactly 80 seconds and one at
// 80.01. All four are counted as requests, but only the second and the fourth pass.
TEST_F(MediationManagerTest, AnInterstitialNeedsMoreThanEightySecondsOfUnpausedGameTimeAndEveryRequestCounts) {
    // The start-up's first seconds show none.
    EXPECT_FALSE(Request());
    // The passing request puts the gap's clock back to 0, and the 80 seconds below are counted
    // from here.
    ASSERT_TRUE(PassingRequest());
    EXPECT_EQ(mediation->noAdTime, 0.f);
    EXPECT_TRUE(mediation->isFirstLoad);
    // Quarter seconds add up exactly: 320 of them are 80 s, in which the next ad loads.
    runtime().StepFrames(320, 0.25);
    // With an ad ready, the refusal on the next line can only come from the gap.
    ASSERT_TRUE(ads.IsInterstitialReady());
    EXPECT_FALSE(Request()) << "80 s is not more than 80 s";
    EXPECT_EQ(mediation->noAdTime, 80.f) << "a request held back changes nothing";
    // 120 frames of a quarter second are 30 seconds of real time. At a time scale of 0 none of
    // them may reach the gap, or the request after the pause would pass for the wrong reason.
    engine::Time::setTimeScale(0);
    runtime().StepFrames(120, 0.25);
    EXPECT_EQ(mediation->noAdTime, 80.f) << "the gap stands still while the game is paused";
    engine::Time::setTimeScale(1);
    runtime().Step(0.01);
    EXPECT_TRUE(Request()) << "at 80.01 s";
    EXPECT_EQ(mediation->interstitialRequests, 4);
    EXPECT_EQ(mediation->howManyTimesAdShown, 2);
}

TEST_F(MediationManagerTest, NoAdsBoostAndSpecialOfferStopInterstitialsOnlyWhileAProPackStopsTheBannerToo) {
    // The two expectations are kept apart because the purchases differ: a boost or a special offer
    // leaves the banner on, while a pro pack takes both away.
    struct Case {
        const char* owned;
        std::function<void(Jov::PF_Inventory&)> own;
        bool banner;
        bool interstitial;
    };
    const Case cases[] = {
        {"nothing", [](Jov::PF_Inventory&) {}, true, true},
        {"a no-ads boost", [](Jov::PF_Inventory& i) { i.inventoryBoostNoAdsList.push_back(std::make_shared<M::InventoryBoostNoAds>()); }, true, false},
        {"a special offer", [](Jov::PF_Inventory& i) { i.inventorySpecialOfferList.push_back(std::make_shared<M::InventorySpecialOffer>()); }, true, false},
        {"a pro pack", [](Jov::PF_Inventory& i) { i.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>()); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        Jov::PF_Inventory& inventory = backend->pfInventory;
        // All three lists are emptied first, so each row owns one kind of item and nothing from
        // the row before.
        inventory.inventoryBoostNoAdsList.clear();
        inventory.inventorySpecialOfferList.clear();
        inventory.inventoryProPackList.clear();
        c.own(inventory);
        // Hidden first, so a banner seen afterwards was put up by the ShowBanner below and not
        // left from an earlier row.
        mediation->HideBanner();
        EXPECT_FALSE(mediation->IsBannerShowing());
        mediation->ShowBanner();
        EXPECT_EQ(mediation->IsBannerShowing(), c.banner);
        const int passed = mediation->howManyTimesAdShown;
        const int requests = mediation->interstitialRequests;
        EXPECT_EQ(PassingRequest(), c.interstitial);
        // A request stopped by a purchase counts as a request but not as a passing one. The
        // remove-ads offer is timed by the second counter, so owners who see no ads don't move it
        // on.
        EXPECT_EQ(mediation->howManyTimesAdShown - passed, c.interstitial ? 1 : 0);
        EXPECT_EQ(mediation->interstitialRequests - requests, 1);
    }
    // Read after the loop, whose last row shows no banner: these are the settings from the rows
    // that did. An alpha of 0 makes its background fully transparent.
    EXPECT_EQ(ads.Banner().position, platform::ads::BannerPosition::TopCenter);
    EXPECT_EQ(ads.Banner().background.a, 0.f);
    EXPECT_EQ(ads.Banner().adUnitId, kBannerId);
}

// Makes 17 passing requests, the first in the menu and the rest in a game scene. The manager's
// count runs on across the change, so the loop starts at 2 and the offer is due at 4, 8 and 15.
TEST_F(MediationManagerTest, TheRemoveAdsOfferComesTwoSecondsAfterTheFirstFourthEighthAndFifteenthPassingRequestOfADrive) {
    // In the menu a passing request opens no offer.
    ASSERT_TRUE(PassingRequest());
    EnterGameScene();
    for (int passing = 2; passing <= 17; ++passing) {
        SCOPED_TRACE("passing request " + std::to_string(passing));
        // A value other than 0, so that the reset checked after the request can be seen. It is set
        // anew in each round because the request before has cleared it.
        gameplay->gameplayAdTime = 50;
        PassingRequest();
        EXPECT_EQ(gameplay->gameplayAdTime, 0.f) << "the drive's own countdown starts again";
        // 1.9 seconds and then 0.2 more close in on the two-second delay: still shut at 1.9, open
        // at 2.1 when the count calls for it.
        StepSeconds(1.9);
        EXPECT_FALSE(gameplay->removeAdsPanel->activeSelf());
        StepSeconds(0.2);
        const bool opens = passing == 4 || passing == 8 || passing == 15;
        EXPECT_EQ(gameplay->removeAdsPanel->activeSelf(), opens);
        // Closed each round, or an offer opened at 4 would still be active at 5 and fail the check
        // there.
        gameplay->CloseRemoveAdsPanel();
    }
    EXPECT_EQ(mediation->howManyTimesAdShown, 17);
}

TEST_F(MediationManagerTest, ASceneLoadStartShowsOneAfterTwentySecondsNeverOnlineAndNotForTheFirstMenuLoad) {
    // Each row sets the state before a scene load and what must follow. The gap here is 20 seconds
    // and must be exceeded, so 21 passes and 20 does not. Showing an ad and restarting the gap are
    // separate columns: the first menu load and the start-up scene restart it without an ad.
    struct Case {
        const char* what;
        Jov::JovSceneType type;
        float noAdTime;
        bool online;
        bool firstLoadBefore;
        bool shows;
        bool restartsTheGap;
    };
    using T = Jov::JovSceneType;
    const Case cases[] = {
        {"the first menu load", T::MenuScene, 21, false, false, false, true},
        {"a later menu load", T::MenuScene, 21, false, true, true, true},
        {"a game load", T::GameScene, 21, false, false, true, true},
        {"the start-up scene", T::Initialize, 21, false, true, false, true},
        {"a game load inside the gap", T::GameScene, 20, false, true, false, false},
        {"a game load online", T::GameScene, 21, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mediation->noAdTime = c.noAdTime;
        mediation->isFirstLoad = c.firstLoadBefore;
        game->onlineMode = c.online;
        const int shown = ads.ShowCount(AdKind::Interstitial);
        const int passed = mediation->howManyTimesAdShown;
        const int requests = mediation->interstitialRequests;
        // The event is raised directly with an empty load handle, so no scene is loaded and only
        // the manager's answer to the announcement is tested.
        Jov::Events::JovScene::SceneLoadStarted.Call(c.type, engine::LoadHandle<engine::SceneInstance>{});
        EXPECT_EQ(ads.ShowCount(AdKind::Interstitial) - shown, c.shows ? 1 : 0);
        EXPECT_EQ(mediation->noAdTime, c.restartsTheGap ? 0.f : c.noAdTime);
        // Once set, the flag stays set. A load that restarts the gap sets it, and one that is held
        // back leaves it as it was.
        EXPECT_EQ(mediation->isFirstLoad, c.restartsTheGap || c.firstLoadBefore);
        EXPECT_EQ(mediation->howManyTimesAdShown, passed) << "a scene load is no request";
        EXPECT_EQ(mediation->interstitialRequests, requests);
        // A shown ad is used up. Waiting for the next one keeps a row that expects none from
        // passing merely because nothing was loaded.
        ASSERT_TRUE(StepUntil([&] { return ads.IsInterstitialReady(); }));
    }
    // Online, an explicit request still shows one.
    EXPECT_TRUE(PassingRequest());
}

TEST_F(MediationManagerTest, ARewardedRequestBeforeTheLoadShowsNothingAndTheNextOneShowsTheAdWhoseRewardNamesThePlacement) {
    // The list is optional and is created here. The placement's index of 2 is what the WatchToEarn
    // calls below ask for.
    backend->pfAd.watchToEarnAdData.adPlacementDataList.emplace();
    auto placement = std::make_shared<M::AdPlacementData>(2, "watch_earn_2_android", "plc_we_2", "rwd", "reward_cash_15000",
                                                          M::AdType::WatchToEarn);
    backend->pfAd.watchToEarnAdData.adPlacementDataList->push_back(placement);
    // With a load taking one second and the ready ad thrown away, there is time for a request with
    // nothing loaded and, half a second later, one during the load.
    ads.SetLoadLatency(1);
    ads.ExpireLoadedAd(AdKind::Rewarded);
    Jov::Events::UICommon::WatchToEarn.Call(2);
    EXPECT_EQ(ads.ShowCount(AdKind::Rewarded), 0) << "nothing was loaded";
    StepSeconds(0.5);
    Jov::Events::UICommon::WatchToEarn.Call(2);
    EXPECT_EQ(ads.ShowCount(AdKind::Rewarded), 0) << "the load is still under way";
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedAdReady(); }));
    // Taken just before the show, so the one extra load found after it belongs to this ad and not
    // to the earlier attempts.
    const int loads = ads.LoadCount(AdKind::Rewarded);
    Jov::Events::UICommon::WatchToEarn.Call(2);
    EXPECT_EQ(ads.ShowCount(AdKind::Rewarded), 1);
    EXPECT_EQ(ads.LoadCount(AdKind::Rewarded), loads + 1) << "the next one is asked for as this one shows";
    ASSERT_TRUE(StepUntil([&] { return !heard->rewarded.empty(); }));
    EXPECT_EQ(heard->rewarded, std::vector<std::string>{"watch_earn_2_android rewarded"});
    // The record is shared through the pointer pushed above, so the mark made on the way to the
    // event is visible in the backend client too.
    EXPECT_EQ(placement->AdState, M::AdState::Rewarded) << "the backend client's own record is marked";
    EXPECT_EQ(mediation->interstitialRequests, 0) << "a rewarded ad is no interstitial";
}

// Covers both ends of a missing placement: three requests that can't name one, each with its own
// warning, and a reward that arrives when none was asked for.
TEST_F(MediationManagerTest, AnAdWithNoPlacementShowsNothingAndARewardWithoutOneRaisesNothing) {
    // Neither the lucky wheel's placement nor a watch-to-earn index the backend did not deliver.
    Jov::Events::UICommon::LuckyWheelVideo.Call();
    Jov::Events::UICommon::WatchToEarn.Call(7);
    mediation->ProPackStartVideo();
    EXPECT_EQ(ads.ShowCount(AdKind::Rewarded), 0);
    EXPECT_EQ(log().Count("ShowRewardedVideo: the backend delivered no placement", engine::LogType::Warning), 3);
    EXPECT_FALSE(mediation->mediationIronSourceModule->adPlacementData);
    // An ad the network shows with no placement asked for rewards nobody.
    ads.ShowRewardedAd();
    // Counted after the show, so the one further load must come from the reward, even though that
    // reward is raised to nobody.
    const int loads = ads.LoadCount(AdKind::Rewarded);
    ASSERT_TRUE(StepUntil([&] { return log().Contains("OnRewardedVideoAdRewarded: no placement was asked for"); }));
    EXPECT_TRUE(heard->rewarded.empty());
    EXPECT_EQ(ads.LoadCount(AdKind::Rewarded), loads + 1) << "the next one is asked for after the reward";
}

TEST_F(MediationManagerTest, TheAppKeyAndTheUnitIdsAppearInNoLogLine) {
    // The banner, an interstitial and a rewarded ad are each run once, so that the log holds the
    // lines of all three kinds before it is searched.
    mediation->ShowBanner();
    PassingRequest();
    auto placement = std::make_shared<M::AdPlacementData>(0, "lucky_wheel_android", "plc_lucky", "rwd", "wheel",
                                                          M::AdType::LuckyWheel);
    backend->pfAd.luckyWheelAdData = placement;
    Jov::Events::UICommon::LuckyWheelVideo.Call();
    ASSERT_TRUE(StepUntil([&] { return !heard->rewarded.empty(); }));
    mediation->HideBanner();
    // Proves that the log did record the module's lines. Without this, an empty log would also
    // satisfy the zero counts below.
    ASSERT_GT(log().Count("Banner : "), 0);
    for (const char* secret : {kAppKey, kBannerId, kInterstitialId, kRewardedId}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log().Count(secret), 0);
    }
}

}  // namespace mediation_manager_test
