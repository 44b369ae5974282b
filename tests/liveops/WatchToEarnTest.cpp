/*
 * Drives the watch-to-earn ad ladder through taps, with the local service answering, and checks
 * what the screen shows, what the cached profile holds and how much cash is granted. SetUp hands
 * the fixture's clock to the profile client and the page, so a test reaches the reset time by
 * advancing that clock. A visit usually runs Open, Watch, CloseCongratulations, Back, and each of
 * these helpers steps time afterwards so that its effects can be read. Ladder and On turn slots
 * and marks into short strings, which lets one comparison cover a whole state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/play/WatchToEarnReadout.h"
#include "content/scenes/MenuWatchToEarn.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/MediationIronSourceModule.h"
#include "liveops/MediationManager.h"
#include "liveops/WatchToEarnButton.h"
#include "liveops/WatchToEarnCongratulationsPanel.h"
#include "liveops/WatchToEarnPanel.h"
#include "models/content/ContentAdRule.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "platform/ads/AdMediation.h"
#include "liveops/support/AdUnits.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace watch_to_earn_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::WatchToEarnPanel;
using testing_support::Tap;

// The closes of the screen and of its pop-up, as the bus carries them.
class ClosesHeard : public engine::Component {
public:
    // The hook lives only while the component is enabled, since OnDisabled removes it. The count
    // itself is not reset, so a test compares it with a value taken earlier.
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::UICommon::CloseWatchToEarnPanel, [this] { ++screenCloses; });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    int screenCloses = 0;

private:
    Jov::EventHooks _hooks;
};

// A signed-in player of the local service, its ad placements and its 30-minute ladder rule read, the ad rules
// with the ad network started, and the watch-to-earn screen as the menu scene builds it over the main menu.
// The service, the backend client and the screen read one clock.
class WatchToEarnTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        liveops_testing::UseTestAdUnits();
        // The lambda reads clock.now at each call instead of keeping a value, so a later
        // clock.Advance is seen at once by everything that holds it.
        const auto now = [this] { return WatchToEarnPanel::DateTime(std::chrono::milliseconds(clock.now)); };
        manager->pfProfile.utcNow = now;
        auto rule = std::make_shared<M::ContentAdRule>();
        rule->WatchToEarnRuleData = std::make_shared<M::WatchToEarnRuleData>();
        rule->WatchToEarnRuleData->AdResetMinute = 30;
        manager->pfContent.contentAdRule = rule;
        manager->pfAd.Init(manager);
        Settle();
        ads = NewObject("Ads")->Add<Jov::MediationManager>();
        ads->Init();
        // A rewarded ad must be ready before any test taps a watch button. The assertion ends
        // SetUp here if none arrives, before the screen is built.
        ASSERT_TRUE(StepUntil([&] { return network().IsRewardedAdReady(); }));
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        content::BuildWatchToEarn(*built.menu, *built.mainMenu);
        menu = built.menu;
        closes = NewObject("Heard")->Add<ClosesHeard>();
        Step();
        // Building the canvas creates the page component, so it can only be fetched now. Its clock
        // is replaced before the first Open, so that elapsed time is measured on the same scale as
        // the stamps the service writes.
        page = menu->watchToEarnPanel->Get<WatchToEarnPanel>();
        page->utcNow = now;
    }

    static platform::ads::AdMediation& network() { return engine::Runtime::Current().System<platform::ads::AdMediation>(); }

    // The main menu's button: the screen switched on, then its show event; the screen has faded in.
    void Open() {
        // The order matters: the last test shows that the page holds no event handlers once it is
        // closed, so a show event raised before the switch would find no handler of the page.
        menu->watchToEarnPanel->SetActive(true);
        Jov::Events::UICommon::ShowWatchToEarnPanel.Call();
        StepSeconds(0.5);
    }
    void Back() {
        ASSERT_TRUE(Tap(page->backButton));
        StepSeconds(0.5);
    }
    // The slot's watch button tapped; the ad plays to its end and the backend answers.
    void Watch(int slot) {
        // The slot is checked before it is used as an index. A failed assertion in a helper
        // returns from that helper only, so the calling test goes on and may report further
        // failures.
        ASSERT_LT(static_cast<std::size_t>(slot), page->watchToEarnButtonList.size());
        ASSERT_TRUE(Tap(page->watchToEarnButtonList[static_cast<std::size_t>(slot)]->watchButton));
        // The first steps let the ad play, Settle lets the backend calls finish, and the last
        // steps let the congratulations fade in, which the first test then reads as an opacity of
        // 1.
        StepSeconds(0.5);
        Settle();
        StepSeconds(0.5);
    }
    void CloseCongratulations() {
        const auto* popup = page->congratulationsPanel->gameObject().Get<Jov::WatchToEarnCongratulationsPanel>();
        // A missing pop-up component fails the assertion here, because the null check stops Tap
        // from being evaluated.
        ASSERT_TRUE(popup && Tap(popup->closeButton));
        StepSeconds(0.5);
    }
    // The ladder as the runner reads it off the slots.
    std::string Ladder() {
        content::play::WatchToEarnReadout readout;
        // The prefix is 15 characters long, so substr(15) leaves only the slot list. If no line
        // carries the prefix the result is empty text, which matches no expected ladder.
        for (const std::string& line : readout.TakeLines())
            if (line.starts_with("Watch to earn: ")) return line.substr(15);
        return "";
    }
    // Which of the progress bar's marks of one kind are on, slot by slot ("1100").
    static std::string On(const std::vector<engine::Ref<engine::Image>>& marks) {
        std::string on;
        // A null mark counts as off, so a reference that was never set shows up as an unexpected 0
        // in the string.
        for (const auto& mark : marks) on += mark && mark->gameObject().activeSelf() ? '1' : '0';
        return on;
    }
    // Returns the profile client's own record, not a copy, so a test that writes through it
    // changes the state the next Open works from. The profile must have been read, since nothing
    // here checks for null.
    M::ProfileWatchToEarn& Cached() { return *manager->pfProfile.profileAd->profileWatchToEarn; }

    Jov::MediationManager* ads = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    WatchToEarnPanel* page = nullptr;
    ClosesHeard* closes = nullptr;
};

TEST_F(WatchToEarnTest, EachRewardIsTheServicesAndMovesTheLadderOneSlotUntilTheRoundIsCompleteAndThenResets) {
    Open();
    EXPECT_EQ(Ladder(), "0 available, 1 locked, 2 locked, 3 locked");
    Watch(0);
    CloseCongratulations();
    Watch(1);
    CloseCongratulations();
    Back();

    // At index 2: two ticks, the arrow on slot 2, slot 3 locked, the first two lines.
    Open();
    ASSERT_EQ(Cached().AvailableIndex, 2);
    EXPECT_EQ(Ladder(), "0 collected, 1 collected, 2 available, 3 locked");
    EXPECT_EQ(On(page->tickImages), "1100");
    EXPECT_EQ(On(page->greenArrowImages), "0010");
    EXPECT_EQ(On(page->lockImages), "0001");
    // Points light up to and including the available slot, so index 2 gives 1110. The three lines
    // join four slots, and as many are on as the index says: 110 at index 2 and 111 at index 3.
    EXPECT_EQ(On(page->yellowPointImages), "1110");
    EXPECT_EQ(On(page->barLines), "110");

    const int cash = Cash();
    Watch(2);
    EXPECT_EQ(Cash(), cash + 15000) << "the seed's reward of the third placement, granted by the service";
    EXPECT_EQ(page->congratulationsPanel->opacity(), 1.f) << "the congratulations have faded in";
    EXPECT_EQ(Ladder(), "0 collected, 1 collected, 2 collected, 3 available");
    EXPECT_EQ(On(page->barLines), "111");
    // The stamp is the clock's UTC time, so the countdown shows the whole reset time.
    const M::JovTimeData& stamp = *Cached().LastRewardedTime;
    // Exact equality works because the fixture's clock moves only by what the test adds. With no
    // time elapsed since the stamp, the countdown is 30 minutes minus 0, shown as 00:30:00.
    EXPECT_EQ(stamp.ToDateTime(), WatchToEarnPanel::DateTime(std::chrono::milliseconds(clock.now)));
    EXPECT_EQ(page->countdownText->text(), "00:30:00");
    EXPECT_TRUE(page->countPanel->activeSelf());

    CloseCongratulations();
    Watch(3);
    EXPECT_EQ(Ladder(), "0 collected, 1 collected, 2 collected, 3 collected") << "the round is complete";
    CloseCongratulations();
    Back();
    Open();
    EXPECT_EQ(Ladder(), "0 collected, 1 collected, 2 collected, 3 collected")
        << "no slot the service would refuse is offered before the reset time";
    Back();

    // 31 minutes is past the 30-minute rule. The screen was closed first, so the next Open is what
    // notices that the round may start again.
    clock.Advance(31 * 60 * 1000);
    Open();
    EXPECT_EQ(Ladder(), "0 available, 1 locked, 2 locked, 3 locked");
    const int paid = Cash();
    Watch(0);
    EXPECT_EQ(Cash(), paid + 5000) << "the service takes the new round";
}

TEST_F(WatchToEarnTest, OpeningAfterTheResetTimeZeroesTheCachedLadderAndAsksTheServiceToReset) {
    Open();
    Watch(0);
    CloseCongratulations();
    Watch(1);
    // The congratulations are left open this time, so leaving the screen is tried with the pop-up
    // still showing.
    Back();
    // This is 1,800,001 ms, one millisecond beyond the 30 minutes of the rule, so it tests the
    // reset close to its limit.
    clock.Advance(30 * 60 * 1000 + 1);
    // The count is taken just before Open, so the later comparison with resets + 1 sees only the
    // request that opening causes and proves there is exactly one.
    const int resets = Ran("ProfileAdGetFunction");
    Open();
    EXPECT_EQ(Cached().AvailableIndex, 0);
    EXPECT_EQ(Cached().LastRewardedPlacementName, "");
    EXPECT_FALSE(page->countPanel->activeSelf());
    EXPECT_EQ(Ladder(), "0 available, 1 locked, 2 locked, 3 locked");
    EXPECT_TRUE(log().Contains("WatchToEarnData Reset"));
    Settle();
    EXPECT_EQ(Ran("ProfileAdGetFunction"), resets + 1);
    EXPECT_EQ(Cached().AvailableIndex, 0) << "the service's answer agrees";
}

TEST_F(WatchToEarnTest, AnIndexTheBackendLeftOutShowsAsALockedSlot) {
    auto& list = *manager->pfAd.watchToEarnAdData.adPlacementDataList;
    // Taking out the placement with Index 2 leaves a gap in the middle of the ladder while the
    // cached index still points at it.
    std::erase_if(list, [](const auto& placement) { return placement->Index == 2; });
    Cached().AvailableIndex = 2;
    Cached().LastRewardedPlacementName = "watch_earn_1_android";
    Cached().LastRewardedTime = std::make_shared<M::JovTimeData>();
    // The stamp is set to the present so that the reset time has not passed. An expired stamp
    // would make Open zero the index and the gap would never be shown.
    Cached().LastRewardedTime->SetDateTime(WatchToEarnPanel::DateTime(std::chrono::milliseconds(clock.now)));
    Open();
    EXPECT_EQ(Ladder(), "0 collected, 1 collected, 2 locked, 3 locked");
    EXPECT_EQ(On(page->lockImages), "0011");
    // A locked slot must also refuse the tap, not just look locked.
    EXPECT_FALSE(Tap(page->watchToEarnButtonList[2]->watchButton));
}

TEST_F(WatchToEarnTest, TheCountdownShowsHoursMinutesAndSecondsOfTheSpanAndTheLogItsWholeForm) {
    using std::chrono::days;
    using std::chrono::hours;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case {
        milliseconds span;
        const char* countdown;
        const char* logged;
    };
    // The countdown drops days and cuts fractions: 1 day 02:03:04 shows as 02:03:04, and 1.5
    // seconds as 00:00:01. A span below zero stays at 00:00:00. The logged form keeps all of it:
    // the day before a dot, seven digits of fraction when there is one, and a leading minus, so
    // -90 seconds gives -00:01:30.
    const Case cases[] = {
        {days(1) + hours(2) + minutes(3) + seconds(4), "02:03:04", "1.02:03:04"},
        {minutes(30), "00:30:00", "00:30:00"},
        {seconds(1) + milliseconds(500), "00:00:01", "00:00:01.5000000"},
        {milliseconds(0), "00:00:00", "00:00:00"},
        {-seconds(90), "00:00:00", "-00:01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(WatchToEarnPanel::CountdownText(c.span), c.countdown);
        EXPECT_EQ(WatchToEarnPanel::SpanText(c.span), c.logged);
    }
}

TEST_F(WatchToEarnTest, OpenedAndLeftThreeTimesTheScreenHoldsOneHandlerOfEachEventAndOneBackKeyEntryOnlyWhileOpen) {
    using namespace Jov::Events;
    const std::vector<const Jov::IEvent*> events = {
        &UICommon::ShowWatchToEarnPanel, &UICommon::CloseWatchToEarnPanel, &UICommon::ShowWatchToEarnCongratulationsPanel,
        &UICommon::CloseWatchToEarnCongratulationsPanel, &PlayFab::OnRewardAd, &PlayFab::WatchToEarnAdReady};
    // Counts only the handlers that belong to the page, so listeners such as ClosesHeard do not
    // disturb the numbers.
    const auto handlers = [&](std::size_t each) {
        for (const Jov::IEvent* event : events) EXPECT_EQ(event->HandlerCountOf(page), each) << event->name();
    };
    // Repeating the visit is what exposes a handler that is not removed: one left over from visit
    // 1 would make the count 2 in visit 2. The first two visits leave by the back button and the
    // third by the back key.
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Open();
        handlers(1);
        EXPECT_FALSE(Jov::UIManagerMenu::OnEscapeButton.IsEmpty());
        if (visit < 3) {
            Back();
        } else {
            // The back key closes the screen once: one entry answered.
            menu->lastPanel = "watchtoearn";
            // Earlier visits may already have been counted, so only the difference is checked. Two
            // entries answering the same key press would raise it by 2.
            const int before = closes->screenCloses;
            engine::Input::Test::PressKey(engine::Key::Escape);
            Step();
            engine::Input::Test::ReleaseKey(engine::Key::Escape);
            StepSeconds(0.5);
            EXPECT_EQ(closes->screenCloses, before + 1);
        }
        EXPECT_FALSE(menu->watchToEarnPanel->activeSelf());
        EXPECT_EQ(menu->lastPanel, "mainMenu");
        handlers(0);
        EXPECT_TRUE(Jov::UIManagerMenu::OnEscapeButton.IsEmpty());
    }
}

}  // namespace watch_to_earn_test
