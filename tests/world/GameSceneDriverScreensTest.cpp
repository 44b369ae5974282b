/*
 * Raises gameplay events and watches which panel groups of the gameplay UI manager come up and go
 * away. The constructor loads the game scene and lets it settle; a test then calls an event, steps
 * time for the fade, and asks Shown or Hidden about the groups. The last test raises no event and
 * checks instead that the driving screen refers to the very pop-up groups found on the canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/ViolationPanel.h"
#include "ui/menu/WelcomeCityPanel.h"
#include "world/WorldFixture.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

// The small screens of a drive are the gameplay UI manager's groups in the game scene as it is built: what the
// manager fades in and out is what those screens fill.
class GameSceneDriverScreensTest : public world_testing::WorldTest {
protected:
    // The scene is loaded before Instance is read, so the pointer belongs to the manager of this
    // scene. The two seconds let the opening fades end, as the first test expects the driving
    // screen at full opacity from the start.
    GameSceneDriverScreensTest() {
        LoadTopLevel(Jov::JovSceneType::GameScene);
        ui = Jov::UIManagerGamePlay::Instance.get();
        StepSeconds(2);
    }

    // Not the opposite of Hidden: a group at opacity 0.5 satisfies neither, so a fade still under
    // way fails both checks. A null group fails both as well.
    static bool Shown(const engine::Ref<engine::PanelGroup>& group) {
        return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
    }
    static bool Hidden(const engine::Ref<engine::PanelGroup>& group) {
        return group && (!group->gameObject().activeInHierarchy() || group->opacity() <= 0);
    }

    Jov::UIManagerGamePlay* ui = nullptr;
};

TEST_F(GameSceneDriverScreensTest, ARestStopAndAFuelLoadCoverTheDrivingScreenAndGiveItBack) {
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Shown(ui->GamePlayPanel));

    Jov::Events::GamePlay::StartedRest.Call();
    StepSeconds(1);
    EXPECT_TRUE(Shown(ui->RestPanel));
    // The canvas also holds a RestPopUpPanel, so the name is checked to make sure the manager's
    // group is the rest stop's full screen and not that pop-up.
    EXPECT_EQ(ui->RestPanel->gameObject().name(), "RestAreaPanel") << "the stop's own screen";
    Jov::Events::GamePlay::ExitedRest.Call();
    StepSeconds(1);
    EXPECT_TRUE(Hidden(ui->RestPanel));

    Jov::Events::GamePlay::FuelLoad.Call();
    StepSeconds(2);
    EXPECT_TRUE(Shown(ui->FuelLoadPanel));
    EXPECT_TRUE(Hidden(ui->GamePlayPanel));
    Jov::Events::GamePlay::FuelLoadBreak.Call();
    StepSeconds(2);
    EXPECT_TRUE(Hidden(ui->FuelLoadPanel));
    EXPECT_TRUE(Shown(ui->GamePlayPanel));
}

TEST_F(GameSceneDriverScreensTest, EnteringACityBringsTheWelcomeSignWithItsNameAndTakesItAwayAgain) {
    ASSERT_NE(ui, nullptr);
    Jov::Events::GamePlay::EnteredCity.Call(M::CityType::Berlin, M::VillageType::None);
    StepSeconds(1);
    // Any opacity above zero will do here, since the sign may still be fading after one second.
    EXPECT_GT(ui->WelcomeCityPanel->opacity(), 0);
    const auto* panel = ui->WelcomeCityPanel->gameObject().Get<Jov::WelcomeCityPanel>();
    ASSERT_NE(panel, nullptr);
    // Guards the dereference in the wait below. That wait gives up after 60 * 8 = 480 steps, so a
    // name that never appears fails the test instead of hanging it.
    ASSERT_TRUE(panel->welcomeCityText);
    // The sign's second showing carries the place's name.
    EXPECT_TRUE(StepUntil([&] { return panel->welcomeCityText->text().find("Berlin") != std::string::npos; }, 60 * 8));
    StepSeconds(8);
    EXPECT_TRUE(Hidden(ui->WelcomeCityPanel));
}

TEST_F(GameSceneDriverScreensTest, ARedLightTicketStandsAloneOnTheScreenAndItsCloseButtonGivesTheDriveBack) {
    ASSERT_NE(ui, nullptr);
    Jov::Events::GamePlay::RedLightViolation.Call();
    // A single frame has to be enough: the ticket must be at full opacity and the driving screen
    // gone at once, with no time for a fade. Closing it is allowed a second.
    Step();
    EXPECT_TRUE(Shown(ui->ViolationPanel));
    EXPECT_TRUE(Hidden(ui->GamePlayPanel));
    auto* ticket = ui->ViolationPanel->gameObject().Get<Jov::ViolationPanel>();
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(ticket->closeButton);
    // Invokes the button's listeners directly, so neither pointer input nor the button's place on
    // the screen matters to this test.
    ticket->closeButton->onClick.Invoke();
    StepSeconds(1);
    EXPECT_TRUE(Hidden(ui->ViolationPanel));
    EXPECT_TRUE(Shown(ui->GamePlayPanel));
}

TEST_F(GameSceneDriverScreensTest, TheDrivingScreensTowAndRestPopUpsAreTheDriverPanelsOwn) {
    ASSERT_NE(ui, nullptr);
    engine::GameObject& canvas = ui->gameObject();
    engine::GameObject* drivingScreen = canvas.ChildNamed("GamePlayPanel");
    ASSERT_NE(drivingScreen, nullptr);
    const auto* hud = drivingScreen->Get<Jov::GamePlayPanel>();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* tow = canvas.ChildNamed("TowTravelInGamePopupPanel");
    engine::GameObject* rest = canvas.ChildNamed("RestPopUpPanel");
    ASSERT_NE(tow, nullptr);
    ASSERT_NE(rest, nullptr);
    // The groups are required to exist first, because the pointer comparisons below would also
    // pass if both sides were null.
    ASSERT_NE(tow->Get<engine::PanelGroup>(), nullptr);
    ASSERT_NE(rest->Get<engine::PanelGroup>(), nullptr);
    EXPECT_EQ(hud->towTravelPopUpPanel.get(), tow->Get<engine::PanelGroup>());
    EXPECT_EQ(hud->restPopUpPanel.get(), rest->Get<engine::PanelGroup>());
}

}  // namespace
