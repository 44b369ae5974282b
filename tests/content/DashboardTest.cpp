/*
 * Checks the truck dashboard by building it on a bare canvas, pressing its buttons and comparing
 * what comes out. The fixture wires the panel with BuildDashboard, then hooks a recorder to the
 * gameplay events, so each test can compare the raised list, in order, with what it expects.
 * Picture state is read from the ButtonImageSelector beside a button, and timed behaviour is
 * driven by StepSeconds. Tests that press more than once clear the list in between when only the
 * later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/GameSceneControls.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/settings/GeneralSettings.h"
#include "support/EngineTest.h"
#include "truck/LightsController.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/JovButton.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "ui/gameplay/GamePlayPanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Jov::Events::UIGamePlay;
using engine::GameObject;
using Signal = Jov::LightsController::SignalLightStatus;

// The dashboard as the game scene builds it on a driving screen, with the cab's window buttons; what it raises
// is written down in order.
class DashboardTest : public testing_support::EngineTest {
protected:
    DashboardTest() {
        backend = NewObject("Managers")->Add<Jov::PlayFabManager>();
        // Built inactive, as a scene is, so it is enabled once wired.
        GameObject* canvas = NewObject("GamePlayCanvas");
        canvas->SetActive(false);
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        GameObject* screen = GameObject::Create("GamePlayPanel", canvas);
        screen->Add<engine::RectTransform>();
        hud = screen->Add<Jov::GamePlayPanel>();
        hud->canvasGroup = screen->Add<engine::PanelGroup>();
        GameObject* windows = GameObject::Create("WindowButtonsParent", canvas);
        // The window buttons sit under their own parent outside the gameplay panel, which is why
        // BuildDashboard takes that parent as a second argument.
        for (const char* name : {"LeftWindowButton", "RightWindowButton"}) {
            GameObject* window = GameObject::Create(name, windows);
            window->Add<engine::RectTransform>();
            window->Add<engine::Button>();
        }
        content::BuildDashboard(*hud, *windows);
        canvas->SetActive(true);
        // Read only after the canvas has been switched on; the fixture gets the panel from its
        // static Instance, not from the builder.
        dashboard = Jov::DashboardFullPanel::Instance.get();

        // The inner lambda holds its own copy of the name, so the handler stays valid after the
        // loop variable is gone.
        const auto named = [this](std::string name) { return [this, name] { raised.push_back(name); }; };
        for (auto [event, name] : {std::pair{&UI::LeftWindow, "LeftWindow"}, {&UI::RightWindow, "RightWindow"},
                                   {&UI::WiperStartStop, "Wiper"}, {&UI::RadioStartStop, "Radio"},
                                   {&UI::ShortLight, "ShortLight"}, {&UI::StartEngine, "StartEngine"},
                                   {&UI::StopEngine, "StopEngine"}})
            hooks.AddLinked(canvas, *event, named(name));
        // The signal status is written as its integer value, so an indicator raised with status 2
        // appears as "Left(2)".
        hooks.AddLinked(canvas, UI::SignalLeft, [this](Signal s) { raised.push_back("Left(" + std::to_string(int(s)) + ")"); });
        hooks.AddLinked(canvas, UI::SignalRight, [this](Signal s) { raised.push_back("Right(" + std::to_string(int(s)) + ")"); });
        hooks.AddLinked(canvas, UI::SignalOnOff, [this](Signal s) { raised.push_back("OnOff(" + std::to_string(int(s)) + ")"); });
        hooks.AddLinked(canvas, UI::SignalHazardOnOff, [this](bool on) { raised.push_back(on ? "Hazard(true)" : "Hazard(false)"); });
        hooks.AddLinked(canvas, UI::WiperWaterStartStop, [this](bool on) { raised.push_back(on ? "Washer(true)" : "Washer(false)"); });
        // The flag that comes with the event is dropped, so the tests pin that GetOut was raised
        // but not its argument.
        hooks.AddLinked(canvas, UI::GetOut, [this](bool) { raised.push_back("GetOut"); });
        hooks.AddLinked(canvas, Jov::Events::GamePlay::ExitedTruck, named("ExitedTruck"));
        Step();
    }
    // The handlers capture this fixture and write to its list, while the events outlive it; left
    // hooked, a later raise would write into a destroyed fixture.
    ~DashboardTest() override { hooks.RemoveAll(); }

    // Gives the index of the picture now selected, for a button whose object carries a
    // ButtonImageSelector.
    static int Status(const engine::Ref<engine::Button>& button) {
        return button->gameObject().Get<Jov::ButtonImageSelector>()->currentStatus;
    }
    // Looks at the image object's own active flag, so a hidden parent does not change the answer.
    static bool ShownImage(const engine::Ref<engine::Image>& image) { return image->gameObject().activeSelf(); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::GamePlayPanel* hud = nullptr;
    Jov::DashboardFullPanel* dashboard = nullptr;
    // Events in the order they were raised, with the argument in brackets where the tests need it.
    std::vector<std::string> raised;
    Jov::EventHooks hooks;
};

TEST_F(DashboardTest, HazardPressesWithinAQuarterSecondCountOnceAndEndBothIndicators) {
    // No time passes between these two presses, so the second falls inside the quarter second and
    // adds nothing. With neither indicator lit, the one that counts raises Hazard(false).
    dashboard->signalsButton->Fire();
    dashboard->signalsButton->Fire();
    EXPECT_EQ(raised, (std::vector<std::string>{"Hazard(false)", "OnOff(0)"}));
    // Moves past the quarter second, as 0.3 is more than 0.25, so the next press counts again.
    StepSeconds(0.3);
    // Both indicator pictures lit: the hazard press switches both off and tells the trailer so.
    dashboard->leftSignalButton->gameObject().Get<Jov::ButtonImageSelector>()->currentStatus = 1;
    dashboard->rightSignalButton->gameObject().Get<Jov::ButtonImageSelector>()->currentStatus = 1;
    raised.clear();
    dashboard->signalsButton->Fire();
    EXPECT_EQ(raised, (std::vector<std::string>{"Hazard(true)", "OnOff(0)"}));
    EXPECT_EQ(Status(dashboard->leftSignalButton), 0);
    EXPECT_EQ(Status(dashboard->rightSignalButton), 0);
}

TEST_F(DashboardTest, AnIndicatorSwitchesTheOtherOffAndRaisesOnlyItsOwnSide) {
    dashboard->rightSignalButton->Fire();
    EXPECT_EQ(Status(dashboard->rightSignalButton), 1);
    // Drops what the first press raised; the list then shows that switching the right indicator
    // off raises no event of its own.
    raised.clear();
    dashboard->leftSignalButton->Fire();
    EXPECT_EQ(raised, std::vector<std::string>{"Left(2)"});
    EXPECT_EQ(Status(dashboard->leftSignalButton), 1);
    EXPECT_EQ(Status(dashboard->rightSignalButton), 0);
    raised.clear();
    dashboard->rightSignalButton->Fire();
    EXPECT_EQ(raised, std::vector<std::string>{"Right(3)"});
    EXPECT_EQ(Status(dashboard->leftSignalButton), 0);
}

TEST_F(DashboardTest, HoldingTheWiperSpraysTheWasherUntilItIsReleased) {
    engine::PointerData pointer;
    // The pointer calls are made by hand in the order down, up, click. Down starts the washer at
    // once, up ends it, and the click that follows still toggles the wiper, so a hold ends with
    // "Wiper" as well.
    dashboard->wiperButton->OnPointerDown(pointer);
    EXPECT_EQ(raised, std::vector<std::string>{"Washer(true)"});
    // While the washer sprays, its picture stands alone; after the release and click the other two
    // are both shown in its place.
    EXPECT_TRUE(ShownImage(dashboard->wiperActiveWaterSplash));
    EXPECT_FALSE(ShownImage(dashboard->wiperPassive));
    EXPECT_FALSE(ShownImage(dashboard->wiperActive));
    dashboard->wiperButton->OnPointerUp(pointer);
    dashboard->wiperButton->OnPointerClick(pointer);
    EXPECT_EQ(raised, (std::vector<std::string>{"Washer(true)", "Washer(false)", "Wiper"}));
    EXPECT_FALSE(ShownImage(dashboard->wiperActiveWaterSplash));
    EXPECT_TRUE(ShownImage(dashboard->wiperPassive));
    EXPECT_TRUE(ShownImage(dashboard->wiperActive));
}

TEST_F(DashboardTest, GettingOutLocksTheGetOutButtonForThreeSeconds) {
    dashboard->getOutBtn->Fire();
    EXPECT_EQ(raised, (std::vector<std::string>{"GetOut", "ExitedTruck"}));
    EXPECT_FALSE(dashboard->getOutBtn->interactable());
    // The two steps straddle the limit: 2.9 seconds is still locked, and 2.9 + 0.2 = 3.1 is past
    // three.
    StepSeconds(2.9);
    EXPECT_FALSE(dashboard->getOutBtn->interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(dashboard->getOutBtn->interactable());

    // The dashboard put away during the lock (the pause screen hides it) still unlocks once it is back.
    dashboard->getOutBtn->Fire();
    // The hidden second counts towards the lock: 1 + 1 + 0.9 = 2.9 is still locked and 3.1 is
    // free. Counting visible time alone would give 2.1 at the end, and the last check would fail.
    StepSeconds(1);
    dashboard->gameObject().SetActive(false);
    StepSeconds(1);
    dashboard->gameObject().SetActive(true);
    StepSeconds(0.9);
    EXPECT_FALSE(dashboard->getOutBtn->interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(dashboard->getOutBtn->interactable());
}

TEST_F(DashboardTest, DisablingAndEnablingLeavesOneListenerPerButton) {
    // Several rounds make a listener that is added on enable but not removed on disable show up as
    // a repeated event or a count above one.
    for (int round = 0; round < 3; ++round) {
        dashboard->gameObject().SetActive(false);
        dashboard->gameObject().SetActive(true);
    }
    Step();
    for (const auto* button : {&dashboard->leftWindowButton, &dashboard->rightWindowButton, &dashboard->radioButton,
                               &dashboard->lightButton})
        (*button)->Fire();
    engine::PointerData pointer;
    dashboard->wiperButton->OnPointerClick(pointer);
    EXPECT_EQ(raised, (std::vector<std::string>{"LeftWindow", "RightWindow", "Radio", "ShortLight", "Wiper"}));
    // These buttons are checked by listener count instead of by pressing; the name in the message
    // tells which one failed.
    for (const auto* button : {&dashboard->leftSignalButton, &dashboard->signalsButton, &dashboard->rightSignalButton,
                               &dashboard->getOutBtn, &dashboard->settingsButton})
        EXPECT_EQ((*button)->onClick.ListenerCount(), 1u) << (*button)->gameObject().name();
}

TEST_F(DashboardTest, TheEngineStartLightsEveryLampForASecondAndPutsThePicturesBack) {
    // Picture 2 is neither the lamp-test picture nor the default, so finding 2 afterwards proves
    // the old picture was remembered, not reset. The light button goes 2, 0, 2 while the others go
    // 0, 1, 0.
    dashboard->lightButton->gameObject().Get<Jov::ButtonImageSelector>()->currentStatus = 2;
    dashboard->StartEngine();
    EXPECT_EQ(raised, std::vector<std::string>{"StartEngine"});
    EXPECT_EQ(Status(dashboard->leftSignalButton), 1);
    EXPECT_EQ(Status(dashboard->radioButton), 1);
    EXPECT_EQ(Status(dashboard->lightButton), 0);
    // A little over the one second, so the pictures have been put back by now.
    StepSeconds(1.1);
    for (const auto* button : {&dashboard->leftSignalButton, &dashboard->rightSignalButton, &dashboard->radioButton,
                               &dashboard->settingsButton, &dashboard->leftWindowButton})
        EXPECT_EQ(Status(*button), 0) << (*button)->gameObject().name();
    EXPECT_EQ(Status(dashboard->lightButton), 2);
    dashboard->StopEngine();
    EXPECT_EQ(raised.back(), "StopEngine");
}

TEST_F(DashboardTest, TheSpeedIsShownWholeInThePlayersUnit) {
    // The fraction is cut, not rounded: 100.9 shows as 100, where rounding would give 101.
    dashboard->ShowSpeed(100.9f);
    EXPECT_EQ(dashboard->kmText->text(), "100 KM");
    // The unit is changed between two calls with no rebuild, so ShowSpeed has to look it up each
    // time. The speed passed in stays in km/h: 100 is about 62.1 mph, shown as 62.
    backend->pfSettings.generalSettings->SpeedUnit = M::SpeedUnit::MPH;
    dashboard->ShowSpeed(100);
    EXPECT_EQ(dashboard->kmText->text(), "62 MPH");
}

}  // namespace
