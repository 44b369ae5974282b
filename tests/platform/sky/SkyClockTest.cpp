/*
 * Moves the clock of a sky and checks what follows from it: the carried date, the sunrise and
 * sunset crossings, the callbacks, the night test and the angles of sun and moon. The clock keeps
 * its time in the Cycle of the Sky on the same object, so a test can write through one and read
 * through the other. Advancing the time records crossings, while setting it directly records none.
 * The table tests that move the time call MakeSky for each case, so that no crossing or listener
 * is left from the case before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/resources/BuiltIn.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "platform/sky/SkyClockHooks.h"
#include "support/EngineTest.h"

namespace {

using platform::sky::Sky;
using platform::sky::SkyClock;
using platform::sky::SkyClockHooks;
using platform::sky::SkyCrossingKind;
using platform::sky::SkyCycle;

class SkyClockTest : public testing_support::EngineTest {
protected:
    SkyClockTest() { MakeSky(); }

    // Points sky_ and clock_ at a new object and leaves the former one in the scene. It has to be
    // called again after RestartRuntime, because both pointers belong to the earlier run.
    void MakeSky() {
        auto* object = NewObject("Sky");
        sky_ = object->Add<Sky>();
        clock_ = object->Add<SkyClock>();
        sky_->SetSunriseAndSunset(6.5f, 18.25f);
    }

    // Reduces the recorded crossings of the current clock to their kinds, in the order they
    // happened.
    std::vector<SkyCrossingKind> Kinds() const {
        std::vector<SkyCrossingKind> kinds;
        for (const auto& crossing : SkyClock::Test::Crossings(*clock_)) kinds.push_back(crossing.kind);
        return kinds;
    }

    Sky* sky_ = nullptr;
    SkyClock* clock_ = nullptr;
};

TEST_F(SkyClockTest, AGameDayRunsSunriseThenSunsetAndTheNightTestFollowsThem) {
    std::vector<std::string> calls;
    auto& hooks = SkyClockHooks::Current();
    // The hooks note the night test as it stands during the call, which shows that the clock
    // already has its new time when they run.
    hooks.sunrise = [&](SkyClock& c) { calls.push_back(std::string("sunrise hook, night ") + (c.isNight() ? "yes" : "no")); };
    hooks.sunset = [&](SkyClock& c) { calls.push_back(std::string("sunset hook, night ") + (c.isNight() ? "yes" : "no")); };
    clock_->OnSunrise.AddListener([&] { calls.push_back("sunrise callback"); });
    clock_->OnSunset.AddListener([&] { calls.push_back("sunset callback"); });

    // After every fixed step: the night test must say night before the sunrise step, day from it, night again
    // from the sunset step on.
    int wrongSteps = 0;
    runtime().AddStageHook(engine::FrameStage::PhysicsStep, [&] {
        // The run starts at 5:00, before sunrise. The count is 0 until sunrise, 1 through the day
        // and 2 from sunset on, so it must be night exactly when the count is not 1.
        const std::size_t crossed = SkyClock::Test::Crossings(*clock_).size();
        if (clock_->isNight() != (crossed != 1)) ++wrongSteps;
    });

    // The order is hour, day, month, year: 5:00 on 1 June 2024.
    SkyClock::Test::SetDateTime(*clock_, {5, 1, 6, 2024});
    // 20 minutes hold 60,000 steps of 0.02 s, so each step moves the sky by 24 / 60,000 = 0.0004
    // hours. The tolerance of 0.01 hours below is therefore 25 steps.
    clock_->DayLengthInMinutes = 20;
    clock_->ProgressTime = true;
    runtime().StepSeconds(20 * 60, 0.1);

    EXPECT_EQ(calls, (std::vector<std::string>{"sunrise hook, night no", "sunrise callback", "sunset hook, night yes",
                                               "sunset callback"}));
    EXPECT_EQ(Kinds(), (std::vector{SkyCrossingKind::Sunrise, SkyCrossingKind::Sunset}));
    EXPECT_EQ(wrongSteps, 0);
    // 20 minutes of 0.02 s steps make exactly one day (within the last frame's overshoot).
    EXPECT_NEAR(sky_->Cycle.Hour, 5, 0.01);
    EXPECT_EQ(sky_->Cycle.Day, 2);

    // Paused, the clock stands still.
    engine::Time::setTimeScale(0);
    const SkyCycle paused = sky_->Cycle;
    StepSeconds(30);
    EXPECT_EQ(sky_->Cycle, paused);
}

TEST_F(SkyClockTest, AddHoursCarriesTheDateAndCrossesByTheTimeOfDay) {
    using K = SkyCrossingKind;
    struct Case {
        const char* what;
        SkyCycle start;
        float hours;
        SkyCycle end;
        std::vector<K> crossings;
    };
    // For the new year, 23.9 + 0.2 = 24.1 leaves 0.1 on the next date. A crossing counts when a
    // step lands on the hour but not when it starts there: 5 + 1.5 reaches 6.5 and records a
    // sunrise, and the next step from 6.5 does not record it again.
    const std::vector<Case> cases = {
        {"one step over both hours", {5, 10, 6, 2024}, 14, {19, 10, 6, 2024}, {K::Sunrise, K::Sunset}},
        {"past midnight into a new year", {23.9f, 31, 12, 2024}, 0.2f, {0.1f, 1, 1, 2025}, {}},
        {"into a leap day", {23.9f, 28, 2, 2024}, 0.2f, {0.1f, 29, 2, 2024}, {}},
        {"over February of a common year", {23.9f, 28, 2, 2023}, 0.2f, {0.1f, 1, 3, 2023}, {}},
        {"back over a leap day", {0.1f, 1, 3, 2024}, -0.2f, {23.9f, 29, 2, 2024}, {}},
        {"onto the sunrise hour", {5, 1, 1, 2024}, 1.5f, {6.5f, 1, 1, 2024}, {K::Sunrise}},
        {"from the sunrise hour", {6.5f, 1, 1, 2024}, 1, {7.5f, 1, 1, 2024}, {}},
        // Only the time of day counts: a day and six hours from 17:00 pass the sunset of the second day only.
        {"more than a day", {17, 1, 1, 2024}, 30, {23, 2, 1, 2024}, {K::Sunset}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSky();
        SkyClock::Test::SetDateTime(*clock_, c.start);
        ASSERT_TRUE(SkyClock::Test::AdvanceHours(*clock_, c.hours));
        // The hour is a float sum and gets a tolerance of about a third of a second; the date must
        // match exactly.
        EXPECT_NEAR(sky_->Cycle.Hour, c.end.Hour, 1e-4);
        EXPECT_EQ(sky_->Cycle.Day, c.end.Day);
        EXPECT_EQ(sky_->Cycle.Month, c.end.Month);
        EXPECT_EQ(sky_->Cycle.Year, c.end.Year);
        EXPECT_EQ(Kinds(), c.crossings);
    }
}

// A callback runs once per AddHours when its unit has changed, however many seconds or hours went
// by, and the smaller units come first.
TEST_F(SkyClockTest, CallbacksRunOncePerStepFromSecondsToYears) {
    struct Case {
        SkyCycle start;
        float hours;
        std::string calls;
    };
    const float tenthOfASecond = 0.1f / 3600;
    // 12:00:59.95 plus a tenth of a second is 12:01:00.05, so second and minute change. The same
    // tenth from 12:00:00 stays within one second and calls nothing. 12:30 on 30 April plus 12
    // hours is 0:30 on 1 May, which changes the month but not the year.
    const std::vector<Case> cases = {
        {{23.9f, 31, 12, 2024}, 0.2f, "second minute hour day month year "},
        {{12.5f, 30, 4, 2024}, 12, "second minute hour day month "},
        {{12, 1, 1, 2024}, 1, "second minute hour "},
        {{12, 1, 1, 2024}, tenthOfASecond, ""},
        {{12 + 59.95f / 3600, 1, 1, 2024}, tenthOfASecond, "second minute "},
        {{12 + 30.5f / 3600, 1, 1, 2024}, 1.0f / 3600, "second "},
    };
    for (const Case& c : cases) {
        MakeSky();
        std::string calls;
        // The returned lambda outlives the call to note, so it holds its own copy of what, while
        // all six listeners append to the one string of this case.
        const auto note = [&calls](const char* what) { return [&calls, what] { calls += std::string(what) + " "; }; };
        clock_->OnSecond.AddListener(note("second"));
        clock_->OnMinute.AddListener(note("minute"));
        clock_->OnHour.AddListener(note("hour"));
        clock_->OnDay.AddListener(note("day"));
        clock_->OnMonth.AddListener(note("month"));
        clock_->OnYear.AddListener(note("year"));
        SkyClock::Test::SetDateTime(*clock_, c.start);
        clock_->AddHours(c.hours, false);
        EXPECT_EQ(calls, c.calls) << c.start.Hour << " + " << c.hours;
    }
}

TEST_F(SkyClockTest, BadInputIsRefusedWithAnErrorAndChangesNothing) {
    struct Case {
        const char* what;
        SkyCycle start;
        float hours;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The last two kinds of bad input sit in the start and the sum: SetDateTime takes 31 February
    // and hour 25 as they are, and AddHours refuses to count from them. 1e7 hours are about 1,140
    // years, far past the year 9999.
    const std::vector<Case> cases = {
        {"hours not a number", {5, 1, 1, 2024}, nan},
        {"infinite hours", {5, 1, 1, 2024}, inf},
        {"no such date", {5, 31, 2, 2024}, 1},
        {"an hour past the day", {25, 1, 1, 2024}, 1},
        {"beyond the calendar", {5, 1, 1, 9999}, 1e7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSky();
        int callbacks = 0;
        clock_->OnSecond.AddListener([&] { ++callbacks; });
        clock_->OnSunrise.AddListener([&] { ++callbacks; });
        SkyClock::Test::SetDateTime(*clock_, c.start);
        // The log still holds the errors of earlier cases, so the check is for exactly one more.
        const int errors = log().Count("the time was not moved", engine::LogType::Error);
        EXPECT_FALSE(clock_->AddHours(c.hours));
        EXPECT_EQ(log().Count("the time was not moved", engine::LogType::Error), errors + 1);
        // NaN appears only in the hours and not in a start, so comparing the whole Cycle is
        // meaningful.
        EXPECT_EQ(sky_->Cycle, c.start);
        EXPECT_EQ(callbacks, 0);
    }

    // A clock without a sky has nothing to move.
    auto* lone = NewObject("Lone")->Add<SkyClock>();
    EXPECT_FALSE(lone->AddHours(1));
    EXPECT_FALSE(lone->isNight());
}

TEST_F(SkyClockTest, DirectTimeSetsRunNoCrossingAndTheNightTestReadsTheFraction) {
    // Whole-hour rules would still call 6:40 night after a 6:30 sunrise.
    struct Case {
        float hour;
        bool night;
    };
    // The day includes its sunrise and excludes its sunset: 6.5 is day and 18.25 is night. 6:40 is
    // 6.667 as an hour, just past the sunrise.
    for (const Case c : {Case{6.4f, true}, Case{6.5f, false}, Case{6 + 40 / 60.f, false}, Case{18.2f, false},
                         Case{18.25f, true}, Case{0, true}}) {
        SkyClock::Test::SetDateTime(*clock_, {c.hour, 1, 1, 2024});
        EXPECT_EQ(clock_->isNight(), c.night) << c.hour;
        EXPECT_EQ(sky_->IsNight(), c.night) << c.hour;
        EXPECT_EQ(sky_->IsDay(), !c.night) << c.hour;
    }
    EXPECT_TRUE(SkyClock::Test::Crossings(*clock_).empty());

    // A step after a direct set counts from the hour that was set.
    SkyClock::Test::SetDateTime(*clock_, {18, 1, 1, 2024});
    clock_->AddHours(0.5f);
    // 18 + 0.5 = 18.5 passes the sunset at 18.25. Counting from the table's last hour, 0, would
    // have recorded a sunrise as well.
    EXPECT_EQ(Kinds(), std::vector{SkyCrossingKind::Sunset});
}

TEST_F(SkyClockTest, TheGamesHooksBelongToOneRun) {
    // The hook replaces the rule by hours, so even noon is reported as night below.
    SkyClockHooks::Current().isNight = [](const SkyClock&) { return true; };
    SkyClockHooks::Current().sunrise = [](SkyClock&) { throw std::runtime_error("hook failed"); };
    int callbacks = 0;
    clock_->OnSunrise.AddListener([&] { ++callbacks; });
    SkyClock::Test::SetDateTime(*clock_, {12, 1, 1, 2024});
    EXPECT_TRUE(clock_->isNight());
    SkyClock::Test::SetDateTime(*clock_, {6, 1, 1, 2024});
    // From 6 to 7 the clock passes the sunrise at 6.5, which runs the hook that throws.
    clock_->AddHours(1);
    // A failing hook is logged; the kit's own callbacks still run.
    EXPECT_TRUE(log().Contains("hook failed"));
    EXPECT_EQ(callbacks, 1);

    RestartRuntime();
    MakeSky();
    SkyClock::Test::SetDateTime(*clock_, {12, 1, 1, 2024});
    // Noon is day again, because the restart dropped the hook that said night.
    EXPECT_FALSE(clock_->isNight());
}

TEST_F(SkyClockTest, SunAndMoonClimbOverTheirOwnHalfOfTheDay) {
    struct Case {
        float hour;
        float sun;
        float moon;
    };
    // Sunrise 6.5, sunset 18.25: a day of 11.75 hours and a night of 12.25.
    const std::vector<Case> cases = {
        {6.5f, 0, -180}, {12.375f, 90, -90}, {18.25f, -180, 0}, {0.375f, -90, 90}, {6.4f, -180 + 180 * 12.15f / 12.25f, 180 * 12.15f / 12.25f},
    };
    for (const Case& c : cases) {
        sky_->Cycle.Hour = c.hour;
        // The hour was written straight into the Cycle, so the angles are worked out by this call
        // and not by a frame.
        sky_->UpdateSunAndMoon();
        EXPECT_NEAR(sky_->SunElevation(), c.sun, 1e-3) << c.hour;
        EXPECT_NEAR(sky_->MoonElevation(), c.moon, 1e-3) << c.hour;
    }
}

TEST_F(SkyClockTest, SunriseAndSunsetMustMakeADay) {
    struct Case {
        float sunrise;
        float sunset;
    };
    // In turn: reversed hours, no day at all, a sunrise before 0, a sunset after 24, and not a
    // number. Each refusal must leave the fixture's hours as they were.
    for (const Case c : {Case{18, 6}, Case{7, 7}, Case{-1, 18}, Case{6, 24.5f}, Case{std::nanf(""), 18}}) {
        EXPECT_FALSE(sky_->SetSunriseAndSunset(c.sunrise, c.sunset)) << c.sunrise << " " << c.sunset;
        EXPECT_EQ(sky_->SunriseTime(), 6.5f);
        EXPECT_EQ(sky_->SunsetTime(), 18.25f);
    }
    // 0 and 24 themselves are allowed, which makes the whole day daylight.
    EXPECT_TRUE(sky_->SetSunriseAndSunset(0, 24));
}

// The sun light comes with the sky, and a copied sky (a preset placed in a scene) lights with its own.
TEST_F(SkyClockTest, TheSkyHasItsOwnSunLightAndACopyHasItsOwnToo) {
    ASSERT_NE(sky_->light.get(), nullptr);
    EXPECT_TRUE(sky_->light->gameObject().IsUnder(sky_->gameObject()));
    EXPECT_EQ(sky_->light->type, engine::LightType::Directional);
    EXPECT_EQ(sky_->light->shadows, engine::LightShadows::Soft);

    // Set before copying, so that the check at the end shows the copy taking its hour from this
    // sky.
    sky_->Cycle.Hour = 20;
    engine::GameObject* copy = engine::BuiltIn::Instantiate(&sky_->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->Get<Sky>();
    ASSERT_NE(copied->light.get(), nullptr);
    // The copied reference has to lead to the light under the copy; if it still led to the first
    // sky, the two would share one light.
    EXPECT_NE(copied->light.get(), sky_->light.get());
    EXPECT_TRUE(copied->light->gameObject().IsUnder(*copy));
    EXPECT_EQ(copy->ChildCount(), 1u) << "the copy brings its light and makes no second one";
    EXPECT_EQ(copied->Cycle.Hour, 20);
    EXPECT_EQ(copied->SunriseTime(), 6.5f);
}

}  // namespace
