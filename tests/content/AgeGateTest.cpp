#include <chrono>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/play/Player.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIInitialize.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/AgeLimitPanel.h"
#include "liveops/ConsentPreferences.h"
#include "liveops/MaintenancePanel.h"
#include "liveops/PrivacyPolicyPanel.h"
#include "platform/ads/AdMediation.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManagerInitialize.h"

namespace age_gate_test {

using namespace std::chrono;
using testing_support::Tap;

// The age question as the start-up scene builds it, on a clock standing at noon UTC of 15 June 2026, opened
// the way the privacy notice opens it; what it hands on to the login is counted. The screen switcher is
// switched off, so the start-up's own screens never come in over the question.
class AgeGateTest : public testing_support::EngineTest {
protected:
    AgeGateTest() {
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        panel = engine::World::FindFirst<Jov::AgeLimitPanel>();
        privacy = engine::World::FindFirst<Jov::PrivacyPolicyPanel>();
        hooks.AddLinked(panel, Jov::Events::UIInitialize::ShowLoginPanel, [this] { ++loginsShown; });
        SetToday(year{2026} / June / 15);
        engine::World::FindFirst<Jov::UIManagerInitialize>()->setEnabled(false);
    }
    ~AgeGateTest() override { hooks.RemoveAll(); }

    void SetToday(year_month_day today) {
        panel->utcNow = [today] { return sys_days{today} + hours{12}; };
    }

    // The privacy notice's agree fills the question, shown where a finger can reach it.
    void Open() {
        privacy->agreeButton->Fire();
        Jov::PanelActivator::ActivePanel(panel->gameObject().Get<engine::PanelGroup>());
        Step();
    }

    // The date picked and confirmed with a finger; what the ad network was told.
    std::optional<bool> Confirm(year_month_day birth) {
        EXPECT_TRUE(panel->SelectDate(static_cast<int>(birth.year()), static_cast<int>(static_cast<unsigned>(birth.month())),
                                      static_cast<int>(static_cast<unsigned>(birth.day()))));
        EXPECT_TRUE(Tap(panel->confirmButton));
        return Ads().AgeRestrictedUser();
    }
    platform::ads::AdMediation& Ads() { return runtime().System<platform::ads::AdMediation>(); }

    Jov::AgeLimitPanel* panel = nullptr;
    Jov::PrivacyPolicyPanel* privacy = nullptr;
    Jov::EventHooks hooks;
    int loginsShown = 0;
};

TEST_F(AgeGateTest, AChildTwelveYearsOldIsRestrictedAndGoesOnToTheLogin) {
    Open();
    EXPECT_EQ(Confirm(year{2014} / June / 15), true);
    EXPECT_EQ(loginsShown, 1);
    EXPECT_EQ(Jov::ConsentPreferences::AgeRestricted(), true) << "the result is kept";
    EXPECT_FALSE(engine::Prefs::Has("birth_date"));
    // The question shows the date that was chosen.
    EXPECT_EQ(panel->dayDropdown->options()[panel->dayDropdown->value()], "15");
    EXPECT_EQ(panel->monthDropdown->options()[panel->monthDropdown->value()], "06");
    EXPECT_EQ(panel->yearDropdown->options()[panel->yearDropdown->value()], "2014");
}

// By the calendar: the thirteenth birthday, or 1 March for one born on 29 February; a birth in the future is
// restricted too.
TEST_F(AgeGateTest, ThePlayerIsRestrictedUntilTheThirteenthBirthday) {
    const struct {
        year_month_day today, birth;
        bool restricted;
    } cases[] = {
        {year{2026} / June / 15, year{2013} / June / 15, false},   // thirteen today
        {year{2026} / June / 15, year{2013} / June / 16, true},    // thirteen tomorrow
        {year{2026} / June / 15, year{2014} / June / 15, true},
        {year{2026} / June / 15, year{1990} / May / 17, false},
        {year{2026} / June / 15, year{2026} / December / 1, true},  // not born yet
        {year{2025} / February / 28, year{2012} / February / 29, true},
        {year{2025} / March / 1, year{2012} / February / 29, false},
        {year{2021} / February / 28, year{2008} / February / 29, true},
        {year{2021} / March / 1, year{2008} / February / 29, false},
        {year{2026} / March / 1, year{2013} / March / 1, false},
        {year{2026} / February / 28, year{2013} / March / 1, true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.birth.year())) + "-" +
                     std::to_string(static_cast<unsigned>(c.birth.month())) + "-" +
                     std::to_string(static_cast<unsigned>(c.birth.day())) + " on " +
                     std::to_string(static_cast<unsigned>(c.today.day())) + "." +
                     std::to_string(static_cast<unsigned>(c.today.month())));
        EXPECT_EQ(Jov::AgeLimitPanel::IsAgeRestricted(c.birth, c.today), c.restricted);
        if (c.birth.year() > c.today.year()) continue;  // the year is not offered
        SetToday(c.today);
        Jov::Events::UIInitialize::ShowAgeLimitPanel.Call();
        EXPECT_EQ(Confirm(c.birth), c.restricted);
    }
}

TEST_F(AgeGateTest, ADayTheMonthCannotHaveIsRefusedAndTheMonthShownGoesBack) {
    Open();
    panel->dayDropdown->setValue(30);  // "31"
    EXPECT_TRUE(panel->isDaySelected);
    panel->monthDropdown->setValue(1);  // "02"
    EXPECT_EQ(panel->selectedDate, year{2000} / January / 31);
    EXPECT_FALSE(panel->isMonthSelected);
    EXPECT_EQ(panel->monthDropdown->value(), 0) << "the month shown is the date's";
    panel->monthDropdown->setValue(3);  // "04": 31 April does not exist either
    EXPECT_EQ(panel->selectedDate.month(), January);
    panel->monthDropdown->setValue(4);  // "05"
    EXPECT_EQ(panel->selectedDate, year{2000} / May / 31);
    EXPECT_TRUE(panel->isMonthSelected);
    // 29 February stands in a leap year only.
    EXPECT_TRUE(panel->SelectDate(2004, 2, 29));
    EXPECT_FALSE(panel->SelectDate(2005, 2, 29));
    EXPECT_EQ(panel->selectedDate, year{2004} / February / 29);
}

TEST_F(AgeGateTest, ConfirmingWithoutAYearShowsTheErrorAndStays) {
    Open();
    panel->dayDropdown->setValue(4);
    panel->monthDropdown->setValue(2);
    ASSERT_TRUE(panel->selectedDate.ok()) << "the date is complete, the choice is not";
    EXPECT_TRUE(Tap(panel->confirmButton));
    EXPECT_TRUE(panel->errorText->activeSelf());
    EXPECT_EQ(loginsShown, 0);
    EXPECT_FALSE(Ads().AgeRestrictedUser().has_value());
    EXPECT_FALSE(Jov::ConsentPreferences::AgeRestricted().has_value());
    panel->yearDropdown->setValue(20);
    EXPECT_TRUE(Tap(panel->confirmButton));
    EXPECT_FALSE(panel->errorText->activeSelf());
    EXPECT_EQ(loginsShown, 1);
}

TEST_F(AgeGateTest, TheOptionsRunFromTheClocksYearDownTo1900) {
    SetToday(year{2031} / March / 3);
    Open();
    const std::vector<std::string>& years = panel->yearDropdown->options();
    ASSERT_EQ(years.size(), 2031u - 1900u + 1u);
    EXPECT_EQ(years.front(), "2031");
    EXPECT_EQ(years.back(), "1900");
    EXPECT_EQ(panel->yearList.size(), years.size());
    EXPECT_EQ(panel->yearList[1], 2030);
    EXPECT_EQ(panel->dayDropdown->options().size(), 31u);
    EXPECT_EQ(panel->dayDropdown->options().front(), "01");
    EXPECT_EQ(panel->monthDropdown->options().back(), "12");
    EXPECT_EQ(panel->selectedDate, year{2000} / January / 1);
    EXPECT_FALSE(panel->SelectDate(2032, 1, 1)) << "a year not offered";
    EXPECT_FALSE(panel->SelectDate(1899, 1, 1));
    // Shown again, the list is made afresh, not doubled.
    Jov::Events::UIInitialize::ShowAgeLimitPanel.Call();
    EXPECT_EQ(panel->yearList.size(), years.size());
}

// The same start-up scene: hiding a maintenance screen that is not shown changes nothing a finger meets.
using MaintenanceScreenTest = AgeGateTest;

TEST_F(MaintenanceScreenTest, HidingItWhenHiddenLeavesItHiddenAndNotBlocking) {
    auto* screen = engine::World::FindFirst<Jov::MaintenancePanel>();
    ASSERT_NE(screen, nullptr);
    const engine::PanelGroup& group = *screen->gameObject().Get<engine::PanelGroup>();
    Jov::Events::UIInitialize::ShowMaintenancePanel.Call(false);
    Step();
    EXPECT_EQ(group.opacity(), 0.f);
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksInput());
    EXPECT_FALSE(Tap(screen->okButton));
}

}  // namespace age_gate_test
