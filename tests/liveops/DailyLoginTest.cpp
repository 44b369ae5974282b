// The daily-login screen as the menu scene builds it, over the local service with the shipped campaign: the week
// shown, the claim once per UTC day and its congratulations, the claim rule at the year's end, and the screen
// without a campaign, with a complete one and with one too short for its weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/scenes/MenuDailyLoginVip.h"
#include "content/support/MenuCanvas.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "liveops/DailyLoginAnimation.h"
#include "liveops/DailyLoginCongratulationsPanel.h"
#include "liveops/DailyLoginPanel.h"
#include "liveops/DailyLoginRewardItem.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "ui/framework/JovUIButton.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace daily_login_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::DailyLoginPanel;
using testing_support::Tap;

// In milliseconds, like the fixture's clock: 24 * 3,600,000 = 86,400,000.
constexpr std::int64_t kDay = 24 * 3600000;

// A claim time in the form the profile stores; noon unless the case turns on the hour.
M::Shared<M::JovTimeData> At(int year, int month, int day, float hour = 12) {
    auto time = std::make_shared<M::JovTimeData>();
    time->Year = year;
    time->Month = month;
    time->Day = day;
    time->Hour = hour;
    return time;
}

// The current time in the form the panel's rule takes, built from a UTC calendar date plus whole
// hours.
DailyLoginPanel::DateTime Utc(int year, int month, int day, int hour = 12) {
    return std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour);
}

// Calls the rule's two static functions with a record and a time, so it needs no scene, service or
// clock.
TEST(DailyLoginRuleTest, TheClaimFollowsTheUtcDayOfTheYearAndItsYear) {
    struct Case {
        const char* name;
        M::Shared<M::JovTimeData> lastClaim;
        DailyLoginPanel::DateTime now;
        bool claimedToday, mayClaim;
    };
    // The rule compares dates, not elapsed time: 23:00 to 0:00 is one hour and still a new day.
    // The year must count as well. 4 March 2024 is day 31 + 29 + 4 = 64 and 5 March 2025 is day 31
    // + 28 + 5 = 64, yet the claim is open. From 31 December to 1 January the day number drops
    // from 365 to 1, so waiting for a larger number would refuse it.
    const Case cases[] = {
        {"never claimed", nullptr, Utc(2026, 3, 2), false, true},
        {"the all-zero date of a new record", std::make_shared<M::JovTimeData>(), Utc(2026, 1, 1), false, true},
        {"claimed this morning", At(2026, 3, 2, 8), Utc(2026, 3, 2, 23), true, false},
        {"claimed yesterday", At(2026, 3, 1, 23), Utc(2026, 3, 2, 0), false, true},
        {"31 December, then 1 January", At(2025, 12, 31, 23), Utc(2026, 1, 1, 1), false, true},
        {"the same day a year later", At(2024, 3, 5), Utc(2025, 3, 5), false, true},
        {"the same day of the year a year later (a leap year before)", At(2024, 3, 4), Utc(2025, 3, 5), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M::ProfileDailyLogin profile;
        profile.lastClaimedTime = c.lastClaim;
        EXPECT_EQ(DailyLoginPanel::ClaimedToday(&profile, c.now), c.claimedToday);
        EXPECT_EQ(DailyLoginPanel::MayClaim(&profile, c.now), c.mayClaim);
    }
    EXPECT_TRUE(DailyLoginPanel::MayClaim(nullptr, Utc(2026, 3, 2))) << "no record is never claimed";
}

// A signed-in player whose caches hold the shipped campaign, and the screen as the menu scene builds it; the
// service, the backend client and the screen read one clock.
class DailyLoginTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        // The cached profile gets the fixture's clock, so advancing that one clock moves the
        // cache's day together with the service's.
        manager->pfProfile.utcNow = [this] { return Now(); };
        manager->pfContent.contentDailyLogin =
            M::ModelJson::Read<M::ContentDailyLogin>(*service().seed().FindTitleData("DailyLogin")).Value();
        // The campaign is put into the content cache before the screen is built, so the screen
        // finds it from its first frame on.
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        content::BuildDailyLoginAndVip(*built.menu, *built.mainMenu, built.canvas);
        menu = built.menu;
        Step();
        page = menu->dailyLoginPanel->Get<DailyLoginPanel>();
        // The page exists only once the menu is built, so its clock is set last; every opening in
        // the tests comes after this.
        page->utcNow = [this] { return Now(); };
    }

    // The fixture counts milliseconds since the start of 1970, which this turns into the panel's
    // time type.
    DailyLoginPanel::DateTime Now() const { return DailyLoginPanel::DateTime(std::chrono::milliseconds(clock.now)); }

    // The player's record, on the service and in the cache: days claimed, the last one `lastClaimAgo` ago.
    void Claimed(int days, std::int64_t lastClaimAgo) {
        // The service remembers the campaign the player is in at a sign-in; a record of another one starts over.
        Run("OnLoginFunction", platform::backend::service::Json::object());
        // One value feeds both the service's record and the cache below, so the two can't disagree
        // on the day of the last claim. An age of kDay means yesterday, 0 means just now.
        const platform::backend::service::Json last = platform::backend::service::JovTimeOf(clock.now - lastClaimAgo);
        platform::backend::service::PutReadOnlyRecord(
            service().db(), playerId, "DailyLoginProfile",
            {{"DailyLoginCount", days}, {"lastLoginTime", platform::backend::service::JovTimeOf(clock.now)},
             {"lastClaimedTime", last}},
            clock.now);
        // The cache gets a new record in place of the old one. Tests call this before Open, so
        // that the screen opens on the new count.
        auto profile = std::make_shared<M::ProfileDailyLogin>();
        profile->DailyLoginCount = days;
        profile->lastClaimedTime = M::ModelJson::Read<M::JovTimeData>(last.dump()).Value();
        manager->pfProfile.profileDailyLogin = profile;
    }

    void Open() {
        menu->OpenDailyLoginPanel();
        // The wait lets the screen finish appearing before a test taps it or reads its cells.
        StepSeconds(0.6);
    }
    void Close() {
        // A failed assertion here leaves only this helper; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(Tap(page->backButton));
        Step();
    }

    // Cells count from 0 within the week on show, so day 10 is cell 2 of week 2.
    Jov::DailyLoginRewardItem& Cell(std::size_t index) const { return *page->dailyLoginRewardItemList.at(index); }
    // Each cell: '+' claimed, 'C' its claim on show, '.' neither.
    std::string Cells() const {
        std::string states;
        for (const auto& cell : page->dailyLoginRewardItemList) {
            // A claim is on show only if the button can be pressed and its first child is active.
            // The button must therefore keep that child in first place.
            const bool claim = cell->claimButton->interactable() && cell->claimButton->gameObject().Child(0)->activeSelf();
            // The claimed mark is tested first, so a cell that has both the mark and a live button
            // reads '+'.
            states += cell->boughtFilter->activeSelf() ? '+' : claim ? 'C' : '.';
        }
        return states;
    }
    int WeekOn() const {
        // Gives the week as 1 to 4, the first toggle found on, or 0 when none is.
        const engine::Ref<engine::Toggle>* toggles[] = {&page->week1Button, &page->week2Button, &page->week3Button,
                                                        &page->week4Button};
        for (int w = 0; w < 4; ++w)
            if ((*toggles[w])->on()) return w + 1;
        return 0;
    }
    const Jov::DailyLoginCongratulationsPanel& Congratulations() const {
        // The panel's component sits on the same object as the group that fades it.
        return *page->congratulationsPanel->gameObject().Get<Jov::DailyLoginCongratulationsPanel>();
    }

    Jov::UIManagerMenu* menu = nullptr;
    DailyLoginPanel* page = nullptr;
};

TEST_F(DailyLoginTest, ANewPlayerSeesWeekOneWithDayOneToClaimAndItsAmountGroupedOnlyInTheCalendar) {
    // An age equal to the whole clock puts the last claim at the start of 1970, far from today.
    Claimed(0, clock.now);
    Open();
    EXPECT_EQ(WeekOn(), 1);
    EXPECT_EQ(Cells(), "C......");
    EXPECT_EQ(Cell(0).ItemId, "CM12500");
    EXPECT_EQ(Cell(0).gameObject().name(), "CM12500");
    EXPECT_EQ(Cell(0).itemCount->text(), "12,500") << "grouped in the calendar";
    // The tap must bring three calls in this order: the new balances, the new login record, then
    // close(false).
    ASSERT_EQ(Answered([&] { ASSERT_TRUE(Tap(Cell(0).claimButton)); }), (Calls{"balances", "dailyLogin", "close(false)"}));
    StepSeconds(0.5);
    EXPECT_EQ(Congratulations().itemCount->text(), "12500") << "plain in the congratulations";
    EXPECT_EQ(Cells(), "+......");
}

TEST_F(DailyLoginTest, NineDaysClaimedShowWeekTwoClaimDayTenOnceAndDayElevenTheNextDay) {
    // Nine days are one full week and 9 mod 7 = 2 days more: week 2 opens with two cells claimed,
    // and the third, day 10, is open because the last claim was yesterday.
    Claimed(9, kDay);
    Open();
    EXPECT_EQ(WeekOn(), 2);
    EXPECT_EQ(Cells(), "++C....");
    ASSERT_EQ(Answered([&] { ASSERT_TRUE(Tap(Cell(2).claimButton)); }), (Calls{"balances", "dailyLogin", "close(false)"}));
    EXPECT_EQ(manager->pfProfile.profileDailyLogin->DailyLoginCount, 10) << "the service granted day 10";
    StepSeconds(0.5);
    EXPECT_GE(page->congratulationsPanel->opacity(), 1.f);
    // The campaign's days are one flat list from 0, so day 10 is entry 9, or 1 * 7 + 2 for cell 2
    // of the second week.
    const auto& dayTen = *(*(*manager->pfContent.contentDailyLogin->dailyLoginList)[0]->dailyLoginDataList)[9];
    ASSERT_EQ(dayTen.prizeCurrencyList->size(), 1u);
    EXPECT_EQ(Congratulations().itemCount->text(), std::to_string(dayTen.prizeCurrencyList->front()->Amount));
    EXPECT_EQ(Cells().substr(0, 3), "+++");
    // Fire calls the button's handler without a tap, so the handler itself has to refuse a second
    // claim on the same day.
    EXPECT_EQ(Sent([&] { Cell(2).claimButton->Fire(); }), 0) << "today is claimed, whatever the button says";
    ASSERT_TRUE(Tap(Congratulations().closeButton));
    StepSeconds(0.5);
    EXPECT_LE(page->congratulationsPanel->opacity(), 0.f);

    // The same UTC day: nothing to claim, and a press on the cell sends nothing.
    Close();
    Open();
    EXPECT_EQ(WeekOn(), 2);
    EXPECT_EQ(Cells(), "+++....");

    // The shared clock moves the service and the screen to the next day together. The screen is
    // then closed and opened again, so that the cells are read from a fresh opening.
    clock.Advance(kDay);
    Close();
    Open();
    EXPECT_EQ(Cells(), "+++C...") << "day 11";
    EXPECT_EQ(Answered([&] { ASSERT_TRUE(Tap(Cell(3).claimButton)); }), (Calls{"balances", "dailyLogin", "close(false)"}));
    EXPECT_EQ(manager->pfProfile.profileDailyLogin->DailyLoginCount, 11);
}

TEST_F(DailyLoginTest, AnEarlierWeekShowsItsDaysClaimedAndKeepsTheClaimButtons) {
    // The last claim is at the present moment, so no cell may offer a claim. Fourteen days are two
    // full weeks, which puts week 3 on show.
    Claimed(14, 0);
    Open();
    EXPECT_EQ(WeekOn(), 3);
    EXPECT_EQ(Cells(), ".......") << "14 mod 7 is 0: no day of week 3 is claimed yet";
    // Setting the toggle from code has to redraw the cells as a player's choice would. Days 1 to 7
    // all lie within the 14 claimed.
    page->week1Button->setOn(true);
    EXPECT_EQ(Cells(), "+++++++");
}

TEST_F(DailyLoginTest, WithoutACampaignOrWithACompleteOneNothingCanBeClaimed) {
    {
        SCOPED_TRACE("the content names no campaign");
        manager->pfContent.contentDailyLogin->activeDailyLoginId = "none";
        // Three days with the last claim yesterday would normally open day 4, so the lack of a
        // claim comes from the missing campaign alone.
        Claimed(3, kDay);
        // The capture starts before the screen opens, so it holds whatever the opening logs.
        engine::LogCapture log;
        Open();
        EXPECT_EQ(Cells().find('C'), std::string::npos);
        EXPECT_EQ(page->selectedDailyLoginData, nullptr);
        for (const auto& line : log.Lines()) EXPECT_NE(line.message, "Daily Login Count Error");
        for (const auto& cell : page->dailyLoginRewardItemList) EXPECT_FALSE(cell->claimButton->interactable());
        // The screen is closed here so that the second half gets an opening of its own.
        Close();
    }
    {
        SCOPED_TRACE("all 28 days claimed");
        manager->pfContent.contentDailyLogin->activeDailyLoginId = "daily_login_evergreen";
        // The plain arithmetic fails at the end: 28 / 7 = 4 would point to a fifth week, and 28
        // mod 7 = 0 would show no day claimed, as with 14. The screen has to stay on week 4 with
        // every cell marked.
        Claimed(28, kDay);
        engine::LogCapture log;
        Open();
        EXPECT_EQ(WeekOn(), 4);
        EXPECT_EQ(Cells(), "+++++++");
        EXPECT_EQ(page->selectedDailyLoginData, nullptr);
        for (const auto& line : log.Lines()) EXPECT_NE(line.message, "Daily Login Count Error");
    }
}

TEST_F(DailyLoginTest, ASevenDayCampaignsSecondWeekLogsTheCountErrorAndChangesNoCell) {
    auto& days = *(*manager->pfContent.contentDailyLogin->dailyLoginList)[0]->dailyLoginDataList;
    // This cuts the cached campaign itself, which the screen reads. The second week would need
    // entries 7 to 13, and the list now ends at 6.
    days.resize(7);
    Claimed(2, kDay);
    Open();
    const std::string before = Cells();
    std::vector<std::string> ids;
    for (const auto& cell : page->dailyLoginRewardItemList) ids.push_back(cell->ItemId);
    // Started after the opening, so the error found below comes from the change of week.
    engine::LogCapture log;
    page->week2Button->setOn(true);
    EXPECT_EQ(Cells(), before);
    for (std::size_t j = 0; j < ids.size(); ++j) EXPECT_EQ(Cell(j).ItemId, ids[j]);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().message, "Daily Login Count Error");
}

TEST_F(DailyLoginTest, TheBackKeyClosesTheScreenOnlyWhileItIsShown) {
    // Going back needs a main menu to return to, so the test supplies the panel.
    menu->MainMenuPanel = NewObject("MainMenuPanel")->Add<engine::PanelGroup>();
    Claimed(0, kDay);
    Open();
    ASSERT_TRUE(menu->dailyLoginPanel->activeSelf());
    EXPECT_EQ(menu->lastPanel, "dailyLogin");
    // Raises the menu's escape event directly, without simulating a key.
    Jov::UIManagerMenu::OnEscapeButton.Invoke();
    Step();
    EXPECT_FALSE(menu->dailyLoginPanel->activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    // The main menu under it is the shown screen again: the next switch fades the main menu out.
    EXPECT_EQ(menu->activeCanvasGroup.get(), menu->MainMenuPanel.get());
}

// Counts the showroom's closes.
class ShowroomClosed : public engine::Component {
public:
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::UIMenu::CloseShowroom, [this] { ++count; });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    int count = 0;

private:
    Jov::EventHooks _hooks;
};

TEST_F(DailyLoginTest, TheBackButtonLeavesTheShowroomTooOnlyAfterTheTutorialsStep) {
    engine::GameObject* showroom = NewObject("ShowroomPanel");
    menu->ShowroomPanel = showroom->Add<engine::PanelGroup>();
    showroom->Add<Jov::ShowroomPanel>();
    auto* closed = NewObject("Closed")->Add<ShowroomClosed>();
    Claimed(0, kDay);
    Open();
    // The flag is set once the screen is open and is used up by one close: the first back closes
    // the showroom and clears it, the second finds it false.
    page->tutorial = true;
    Close();
    // Three seconds give a delayed close time to arrive. The same wait after the second back is
    // what makes the unchanged count mean something.
    StepSeconds(3);
    EXPECT_EQ(closed->count, 1);
    EXPECT_FALSE(page->tutorial);
    Open();
    Close();
    StepSeconds(3);
    EXPECT_EQ(closed->count, 1) << "a plain back leaves the showroom alone";
}

class DailyLoginAnimationTest : public testing_support::EngineTest {};

TEST_F(DailyLoginAnimationTest, TheIconShinesThenRocksToEachSideAndUprightAndStartsOver) {
    engine::GameObject* button = NewObject("DailyLoginButton");
    auto* icon = engine::GameObject::Create("Icon", button)->Add<engine::Image>();
    auto* shine = icon->gameObject().Add<platform::uieffects::UIShiny>();
    auto* swing = button->Add<Jov::DailyLoginAnimation>();
    swing->dailyLoginImage = icon;
    // A cycle with these values lasts 3 s: a pause of 1 s and four swings of 0.5 s.
    swing->restartTime = 1;
    swing->duration = 0.5f;
    swing->rotateValue = 20;
    const auto angle = [icon] {
        const float z = icon->transform().localEulerAngles().z;
        // The engine's angle is brought to the range around 0: a lean of -20 degrees that reads
        // 340 becomes 340 - 360 = -20.
        return z > 180 ? z - 360 : z;
    };
    Step();
    EXPECT_EQ(shine->Plays(), 1);
    StepSeconds(0.9);
    EXPECT_NEAR(angle(), 0, 0.01f) << "still in its pause";
    // Four swings of half a second: out to +20, over to -20, back to +20 and upright.
    float highest = 0, lowest = 0;
    // At 60 frames a second, 130 frames are about 2.17 s. Added to the 0.9 s already stepped, they
    // end just past the 3 s cycle, when the icon is upright again and before the next swing.
    for (int frame = 0; frame < 130; ++frame) {
        Step();
        // The extremes are gathered frame by frame, because the icon is only at its full lean for
        // a moment.
        highest = std::max(highest, angle());
        lowest = std::min(lowest, angle());
    }
    EXPECT_NEAR(highest, 20, 0.5f);
    EXPECT_NEAR(lowest, -20, 0.5f);
    EXPECT_NEAR(angle(), 0, 0.5f);
    StepSeconds(0.2);
    EXPECT_EQ(shine->Plays(), 2) << "the next cycle";
}

}  // namespace daily_login_test
