/*
 * Runs the same checks over the driver's two stops, rest and toilet, through the base type their
 * panels share. A stop begins from the pop-up's sleep button or directly from its started event,
 * holds the truck still while a bar fills, and ends with the exited event or the exit button. The
 * tests follow the bar, the exit button, the truck's body, the completion event and the number of
 * saves under the stop's label. A last test covers the rest area's sign.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "content/support/DriverPanelsFixture.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "ui/menu/AreaStopPanel.h"
#include "ui/menu/RestAreaIcon.h"
#include "ui/menu/RestAreaPanel.h"
#include "ui/menu/RestPopUpPanel.h"
#include "ui/menu/ToiletAreaPanel.h"
#include "ui/menu/ToiletPopUpPanel.h"

namespace driver_stops_test {

namespace Events = Jov::Events;

// The rest stop and the toilet stop, which differ only in their events and save label.
struct StopCase {
    const char* name;
    Jov::Event<>& started;
    Jov::Event<>& exited;
    const char* saveLabel;
    Jov::Event<>& completed;
    // Picks the concrete panel and pop-up types, which cannot be held as values in the table.
    bool rest;
};

// GoogleTest finds this by argument-dependent lookup and prints the stop's name in place of the
// raw bytes of the struct.
void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

const StopCase kStops[] = {
    {"Rest", Events::GamePlay::StartedRest, Events::GamePlay::ExitedRest, "RestArea", Events::PlayFab::OnSleep, true},
    {"Toilet", Events::GamePlay::StartedToilet, Events::GamePlay::ExitedToilet, "ToiletArea", Events::PlayFab::OnToilet,
     false},
};

class DriverStopsTest : public driver_panels_testing::DriverPanelsFixture,
                        public testing::WithParamInterface<StopCase> {
protected:
    DriverStopsTest() {
        body = SpawnTruck({0, 0, 8});
        const StopCase& stop = GetParam();
        panel = stop.rest ? static_cast<Jov::AreaStopPanel*>(Find<Jov::RestAreaPanel>())
                          : static_cast<Jov::AreaStopPanel*>(Find<Jov::ToiletAreaPanel>());
        completions = Count(stop.completed);
        // The gameplay UI manager fades the stop's screen in; here it is simply shown.
        Jov::PanelActivator::ActivePanel(panel->canvasGroup);
    }
    // The time scale is global, so a test that ends while paused would otherwise freeze the ones
    // after it.
    ~DriverStopsTest() override { engine::Time::setTimeScale(1); }

    float Fill() const { return panel->energyBarImage->fill(); }
    // Both flags have to be on: a button that is interactable but disabled does not count as
    // usable.
    bool ExitUsable() const { return panel->restExitButton->interactable() && panel->restExitButton->enabled(); }
    // The offer's sleep button, pressed on its shown pop-up.
    void PressSleep() {
        Jov::StopPopUpPanel* offer = GetParam().rest ? static_cast<Jov::StopPopUpPanel*>(Find<Jov::RestPopUpPanel>())
                                                     : static_cast<Jov::StopPopUpPanel*>(Find<Jov::ToiletPopUpPanel>());
        Jov::PanelActivator::ActivePanel(offer->gameObject().Get<engine::PanelGroup>());
        // A failed assertion here returns from this helper only; the calling test carries on with
        // the failure recorded.
        ASSERT_TRUE(Tap(offer->sleepButton));
        Jov::PanelActivator::DeActivePanel(offer->gameObject().Get<engine::PanelGroup>());
    }

    engine::Rigidbody* body = nullptr;
    Jov::AreaStopPanel* panel = nullptr;
    std::shared_ptr<int> completions;
};

// The stop's name becomes the last part of the test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stops, DriverStopsTest, testing::ValuesIn(kStops),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_P(DriverStopsTest, AFullBarSavesTellsAndLetsTheDriverLeave) {
    const StopCase& stop = GetParam();
    // Before a stop has begun, the exit button does not take a tap.
    EXPECT_FALSE(Tap(panel->restExitButton));
    PressSleep();
    EXPECT_TRUE(body->kinematic);
    EXPECT_EQ(body->velocity(), (engine::Vector3{}));

    // Ten seconds put the bar past half but short of full, and 10.1 more fill it, so a whole stop
    // takes at most 20.1 seconds of running time.
    StepSeconds(10);
    const float halfway = Fill();
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1);
    EXPECT_FALSE(ExitUsable());

    // Paused, the bar stands still.
    engine::Time::setTimeScale(0);
    // Fifteen seconds would be enough to finish the bar if it were still moving, since 10 + 15 is
    // beyond 20.1.
    StepSeconds(15);
    EXPECT_EQ(Fill(), halfway);
    EXPECT_EQ(*completions, 0);
    engine::Time::setTimeScale(1);

    StepSeconds(10.1);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(ExitUsable());
    EXPECT_EQ(*completions, 1);
    Settle();
    EXPECT_EQ(GameProfileSaves(stop.saveLabel), 1);
    // A full bar does not free the truck; it stays held until the driver leaves.
    EXPECT_TRUE(body->kinematic);

    ASSERT_TRUE(Tap(panel->restExitButton));
    EXPECT_FALSE(body->kinematic);
    // The truck gets back the speed it had before the stop, though it was zero during it.
    EXPECT_EQ(body->velocity(), (engine::Vector3{0, 0, 8}));
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(ExitUsable());
    EXPECT_FALSE(panel->StopRunning());
}

TEST_P(DriverStopsTest, LeavingEarlyEndsTheStopWithNothingAfter) {
    const StopCase& stop = GetParam();
    stop.started.Call();
    StepSeconds(10);
    stop.exited.Call();
    EXPECT_FALSE(body->kinematic);
    EXPECT_EQ(Fill(), 0);

    // Waits beyond the time at which the abandoned stop would have finished, so a late completion
    // or save would be caught.
    StepSeconds(15);
    Settle();
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(ExitUsable());
    EXPECT_EQ(*completions, 0);
    EXPECT_EQ(GameProfileSaves(stop.saveLabel), 0);
}

TEST_P(DriverStopsTest, ASecondStartDuringAStopIsIgnored) {
    const StopCase& stop = GetParam();
    stop.started.Call();
    StepSeconds(10);
    stop.started.Call();
    // Had the second start reset the bar, only 10.1 seconds would have counted and nothing would
    // be complete yet. The further 15 seconds would let a second run alongside the first finish
    // and raise the count to two.
    StepSeconds(10.1);
    EXPECT_EQ(*completions, 1);
    StepSeconds(15);
    Settle();
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(GameProfileSaves(stop.saveLabel), 1);
}

// Driving through the area's trigger reports leaving it without any stop: the truck keeps its own speed.
TEST_P(DriverStopsTest, LeavingWithoutAStopLeavesTheTruckAlone) {
    body->kinematic = false;
    // A speed other than the one the truck was spawned with, so putting back a remembered speed
    // would show up here.
    body->setVelocity({0, 0, 12});
    GetParam().exited.Call();
    EXPECT_EQ(body->velocity(), (engine::Vector3{0, 0, 12}));
    EXPECT_FALSE(ExitUsable());
}

using RestAreaSignTest = driver_panels_testing::DriverPanelsFixture;

// Needs no stop parameter, so it uses the plain fixture and raises the area's events directly,
// without moving a truck.
TEST_F(RestAreaSignTest, HidesWhileTheTruckIsInside) {
    Jov::RestAreaIcon* sign = Find<Jov::RestAreaIcon>();
    Events::GamePlay::EnteredRest.Call();
    EXPECT_FALSE(sign->restIcon->activeSelf());
    Events::GamePlay::ExitedRest.Call();
    EXPECT_TRUE(sign->restIcon->activeSelf());
}

}  // namespace driver_stops_test
