/*
 * Checks how the game calendar advances during a drive and when the auto-save tick is raised.
 * Scene loads announced through DriveFixture start and stop both. Calendar tests use frames of one
 * physics step each and read the profile's date and hour; tick tests step real seconds and read a
 * counter subscribed to the bus event.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/events/groups/Time.h"
#include "core/support/DriveFixture.h"
#include "engine/Time.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentTimeData.h"
#include "models/profile/ProfileTime.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

using AutoSaveTicks = drive_testing::Heard<Jov::Events::Time::AutoSaveTime>;

class TimeManagerTest : public drive_testing::DriveFixture {
protected:
    static constexpr double kStep = 0.02;

    TimeManagerTest() {
        ticks = NewObject("Ticks")->Add<AutoSaveTicks>();
        // A 24-minute day runs 1440 / 24 = 60 times as fast as real time: one 0.02 s step is 1.2
        // game seconds, and 50 steps are one game minute.
        timeManager->contentTimeData->DayLengthInMinutes = 24;
        Step();
    }

    // Looked up through the manager on each call, so it follows the profile the manager currently
    // holds.
    M::JovTimeData& Calendar() { return *timeManager->profileTime->jovTimeData; }
    void SetCalendar(int year, int month, int day, float hour) {
        Calendar().Year = year;
        Calendar().Month = month;
        Calendar().Day = day;
        Calendar().Hour = hour;
    }
    void PhysicsSteps(int count) { runtime().StepFrames(count, kStep); }
    void SetAutoSavePeriod(float seconds) { timeManager->contentGamePlay->AutoSaveTimeSec = seconds; }

    AutoSaveTicks* ticks = nullptr;
};

TEST_F(TimeManagerTest, EachPhysicsStepOfADriveAddsTheDaysShareOfTheStep) {
    // The backend client's own records, so its saves carry what the clock did.
    ASSERT_EQ(timeManager->profileTime, backend->pfProfile.profileTime);
    ASSERT_EQ(timeManager->contentTimeData, backend->pfContent.contentTimeData);
    SetCalendar(2026, 3, 2, 10.0f);
    EnterGameScene();
    PhysicsSteps(1);
    EXPECT_NEAR(Calendar().Hour, 10.0f + 1.0f / 3000.0f, 1e-5f) << "1440 / 24 x 0.02 / 3600 h";
    EXPECT_EQ(Calendar().Day, 2);
}

TEST_F(TimeManagerTest, ADriveAcrossNewYearsEveEndsOnTheFirstOfJanuary) {
    // 23:59 plus two game minutes is 00:01, so the hour, day, month and year all have to roll over
    // in this one run.
    SetCalendar(2026, 12, 31, 23.0f + 59.0f / 60.0f);
    EnterGameScene();
    PhysicsSteps(100);  // two game minutes
    EXPECT_EQ(Calendar().Year, 2027);
    EXPECT_EQ(Calendar().Month, 1);
    EXPECT_EQ(Calendar().Day, 1);
    EXPECT_NEAR(Calendar().Hour, 1.0f / 60.0f, 1e-3f);
}

TEST_F(TimeManagerTest, TheCalendarStandsStillOutsideADrive) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"paused", [] { engine::Time::setTimeScale(0); }},
        {"in the menu", [] { CompleteLoad(JovSceneType::MenuScene); }},
        {"while a load runs", [] { StartLoad(JovSceneType::GameScene); }},
        {"with a day length of 0", [this] { timeManager->contentTimeData->DayLengthInMinutes = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass first restores a running drive, because the cases leave their change behind:
        // the first, for example, leaves the time scale at 0.
        EnterGameScene();
        engine::Time::setTimeScale(1);
        timeManager->contentTimeData->DayLengthInMinutes = 24;
        SetCalendar(2026, 6, 1, 8.0f);
        c.set();
        PhysicsSteps(50);
        // The 50 steps would add a sixtieth of an hour if the clock ran. 8.0f is exact and nothing
        // may be added to it, so no tolerance is given.
        EXPECT_EQ(Calendar().Hour, 8.0f);
        EXPECT_EQ(Calendar().Day, 1);
    }
}

TEST_F(TimeManagerTest, ADriveTicksOnArrivalEveryPeriodOfRealTimeAndOnLeavingForTheMenu) {
    SetAutoSavePeriod(10);
    StartLoad(JovSceneType::GameScene);
    EXPECT_EQ(ticks->count, 0);
    CompleteLoad(JovSceneType::GameScene);
    EXPECT_EQ(ticks->count, 1) << "on arrival";
    // The period runs on real time, so pausing must not delay it: 9.9 s adds nothing, 10.1 s
    // brings the second tick and 20.1 s the third.
    engine::Time::setTimeScale(0);
    StepSeconds(9.9);
    EXPECT_EQ(ticks->count, 1);
    StepSeconds(0.2);
    EXPECT_EQ(ticks->count, 2) << "10 real seconds, paused";
    StepSeconds(10);
    EXPECT_EQ(ticks->count, 3);
    // The save count covers answered saves, so outstanding answers have to arrive before it is
    // read.
    Settle();
    EXPECT_EQ(TimeProfileSaves(), 3) << "each tick saves the time profile";

    StartLoad(JovSceneType::MenuScene);
    EXPECT_EQ(ticks->count, 4) << "on leaving for the menu";
    // 25 s would hold two more periods, so a routine still running after the departure would show
    // up in the count.
    StepSeconds(25);
    EXPECT_EQ(ticks->count, 4);
}

TEST_F(TimeManagerTest, TwoGameSceneLoadsInARowLeaveOneRoutineTicking) {
    SetAutoSavePeriod(10);
    EnterGameScene();
    StepSeconds(5);
    EnterGameScene();
    EXPECT_EQ(ticks->count, 2);
    // A routine left over from the first arrival would tick 5 and 15 s after the second one and
    // bring the count to 6.
    StepSeconds(20.1);
    EXPECT_EQ(ticks->count, 4) << "ticks 10 and 20 s after the second arrival only";
}

TEST_F(TimeManagerTest, AnAutoSavePeriodOfZeroKeepsOnlyTheArrivalAndLeavingTicks) {
    SetAutoSavePeriod(0);
    EnterGameScene();
    // With a zero wait a loop could tick on every frame; 120 frames without a new tick show that
    // it doesn't run.
    Step(120);
    EXPECT_EQ(ticks->count, 1);
    StartLoad(JovSceneType::MenuScene);
    EXPECT_EQ(ticks->count, 2);
}

}  // namespace
