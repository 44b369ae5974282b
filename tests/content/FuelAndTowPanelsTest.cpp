/*
 * Drives the out-of-fuel, fuel-loading, on-foot and tow panels and checks what they show, hide and
 * raise. A test finds its panel and works it by tapping its buttons or by calling an event on the
 * bus, as the backend or the game would. It then reads the panel group's opacity and input state,
 * or a counter that was hooked to an event before the tap. Time moves only when a test steps it,
 * so the checks also pin when a change happens.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/support/DriverPanelsFixture.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profile/ProfileGame.h"
#include "ui/menu/CharacterMovePanel.h"
#include "ui/menu/CharacterRootPanel.h"
#include "ui/menu/OutOfGasPanel.h"
#include "ui/menu/TowTravelInGamePopupPanel.h"

namespace fuel_and_tow_test {

namespace Events = Jov::Events;
using Jov::PanelActivator;

class FuelAndTowPanelsTest : public driver_panels_testing::DriverPanelsFixture {
protected:
    // The time scale is static and one test sets it to 0; without this reset every later test in
    // the same process would run paused.
    ~FuelAndTowPanelsTest() override { engine::Time::setTimeScale(1); }

    static engine::PanelGroup* GroupOf(engine::Component* panel) { return panel->gameObject().Get<engine::PanelGroup>(); }
    // Shown and Hidden are not opposites: a group caught halfway through a fade is neither, so
    // both checks also prove that a fade has ended.
    static bool Shown(const engine::PanelGroup* group) { return group->opacity() == 1 && group->interactable(); }
    static bool Hidden(const engine::PanelGroup* group) { return group->opacity() == 0 && !group->interactable(); }
};

TEST_F(FuelAndTowPanelsTest, OutOfFuelPayHidesThePanelAtMostOnceInTwoSeconds) {
    Jov::OutOfGasPanel* panel = Find<Jov::OutOfGasPanel>();
    engine::PanelGroup* group = GroupOf(panel);
    PanelActivator::ActivePanel(group);
    ASSERT_TRUE(Tap(panel->payButton));
    EXPECT_TRUE(Hidden(group));

    // Shown again at once, the panel ignores a second payment within the two seconds.
    PanelActivator::ActivePanel(group);
    // The refused tap at 1 s must not start the two seconds again: the next tap comes 2.1 s after
    // the first payment but only 1.1 s after the refused one, and it has to hide the panel.
    StepSeconds(1);
    ASSERT_TRUE(Tap(panel->payButton));
    EXPECT_TRUE(Shown(group));
    StepSeconds(1.1);
    ASSERT_TRUE(Tap(panel->payButton));
    EXPECT_TRUE(Hidden(group));

    // The backend's fuel purchase hides it too.
    PanelActivator::ActivePanel(group);
    Events::PlayFab::OnBuyUseFuel.Call();
    EXPECT_TRUE(Hidden(group));
}

TEST_F(FuelAndTowPanelsTest, OutOfFuelWatchReleasesTheTruckAndAsksForTheVideo) {
    engine::Rigidbody* body = SpawnTruck({0, 0, 3});
    const auto videos = Count(Events::UIGamePlay::FuelVideo);
    Jov::OutOfGasPanel* panel = Find<Jov::OutOfGasPanel>();
    PanelActivator::ActivePanel(GroupOf(panel));
    ASSERT_TRUE(Tap(panel->watchButton));
    EXPECT_FALSE(body->kinematic);
    EXPECT_EQ(body->velocity(), (engine::Vector3{}));
    EXPECT_EQ(*videos, 1);
}

TEST_F(FuelAndTowPanelsTest, FuelLoadingSwapsInLoadsInTensAndSwapsBackInRealTime) {
    Jov::CharacterRootPanel* fuel = Find<Jov::CharacterRootPanel>();
    engine::PanelGroup* loading = fuel->fuelLoadPanel.get();
    EXPECT_TRUE(Hidden(loading));
    PanelActivator::ActivePanel(drivingScreen);
    // The price starts from 0 so that the three presses below add up to exactly 30, 10 for each.
    fuel->priceval = 0;

    // Paused: the swap still runs, on real time.
    engine::Time::setTimeScale(0);
    Events::GamePlay::FuelLoad.Call();
    // The driving screen is still up at 0.4 s and gone at 0.9 s, so its removal must fall between
    // the two.
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(drivingScreen));
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(drivingScreen));
    EXPECT_TRUE(StepUntil([&] { return Shown(loading); }, 30));
    EXPECT_EQ(fuel->priceTxt->text(), "0");
    EXPECT_EQ(fuel->fuelBar->fill(), 0);

    // Each press adds a tenth to the bar and 10 to the price: 3 presses give 0.3 and 30.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(Tap(fuel->loadButton));
    EXPECT_FLOAT_EQ(fuel->fuelBar->fill(), 0.3f);
    EXPECT_EQ(fuel->fuelValueTxt->text(), "0.3/100f");
    EXPECT_EQ(fuel->priceTxt->text(), "0030");

    Events::GamePlay::FuelLoadBreak.Call();
    StepSeconds(1);
    EXPECT_TRUE(Shown(drivingScreen));
    EXPECT_TRUE(Hidden(loading));
}

TEST_F(FuelAndTowPanelsTest, ABreakWithTheLoadingScreenHiddenBringsTheDrivingScreenAndLeavesItHidden) {
    Jov::CharacterRootPanel* fuel = Find<Jov::CharacterRootPanel>();
    // No load came before this break, so neither screen is up; the break must still bring back the
    // driving screen without flashing the loading one into view.
    PanelActivator::DeActivePanel(drivingScreen);
    Events::GamePlay::FuelLoadBreak.Call();
    StepSeconds(1);
    EXPECT_TRUE(Shown(drivingScreen));
    EXPECT_TRUE(Hidden(fuel->fuelLoadPanel.get()));
}

TEST_F(FuelAndTowPanelsTest, OnFootButtonsSpeakOnTheBus) {
    Jov::CharacterMovePanel* onFoot = Find<Jov::CharacterMovePanel>();
    const auto jumps = Count(Events::UIGamePlay::Jump);
    const auto pauses = Count(Events::UIGamePlay::PauseGame);
    const auto boardings = Count(Events::GamePlay::EnteredTruck);
    // A new profile object is set before the event, so the comparison below holds only if the
    // panel took the backend's current one.
    backend->pfProfile.profileGame = std::make_shared<MAVO3::Server::Domain::Models::ProfileGame>();
    Events::UIGamePlay::ShowCharacterPanel.Call();
    EXPECT_EQ(onFoot->profileGame, backend->pfProfile.profileGame);

    onFoot->ActivePanel();
    ASSERT_TRUE(Tap(onFoot->jumpButton));
    ASSERT_TRUE(Tap(onFoot->pauseButton));
    ASSERT_TRUE(Tap(onFoot->enterTruckButton));
    EXPECT_EQ(*jumps, 1);
    EXPECT_EQ(*pauses, 1);
    EXPECT_EQ(*boardings, 1);
}

TEST_F(FuelAndTowPanelsTest, TheTowOfferPaysWatchesAndCloses) {
    Jov::TowTravelInGamePopupPanel* tow = Find<Jov::TowTravelInGamePopupPanel>();
    engine::PanelGroup* group = GroupOf(tow);
    const auto payments = Count(Events::UIGamePlay::BuyUseTow);
    const auto videos = Count(Events::UIGamePlay::TowVideo);
    PanelActivator::ActivePanel(group);
    // Paying and watching leave the offer open: the cancel button further down takes its tap
    // without the panel being shown again.
    ASSERT_TRUE(Tap(tow->payButton));
    ASSERT_TRUE(Tap(tow->watchButton));
    EXPECT_EQ(*payments, 1);
    EXPECT_EQ(*videos, 1);

    ASSERT_TRUE(Tap(tow->cancelButton));
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(group));

    PanelActivator::ActivePanel(group);
    // No time is stepped after this event, so the tow's confirmation must hide the panel at once,
    // while cancel is given half a second.
    Events::PlayFab::OnTow.Call();
    EXPECT_TRUE(Hidden(group));
}

}  // namespace fuel_and_tow_test
